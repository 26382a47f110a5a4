#pragma once
// Triangle meshes on the CPU: what the renderer uploads and what tests and framing measure.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldVisitors.h"
#include "engine/core/Geometry.h"
#include "engine/core/Math.h"

namespace lumette {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
};

// Up to four bones per vertex, by index into the skinned renderer's bone list.
struct BoneWeight {
    int index[4] = {0, 0, 0, 0};
    float weight[4] = {1, 0, 0, 0};
};

// A range of indices drawn with one material slot.
struct SubMesh {
    int indexStart = 0;
    int indexCount = 0;
    template <class V>
    void Fields(V& v) {
        v("indexStart", indexStart);
        v("indexCount", indexCount);
    }
};

class Mesh {
public:
    Mesh();
    std::string name;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;        // triangles, counter-clockwise seen from outside
    std::vector<SubMesh> subMeshes;       // empty: one sub-mesh of every index
    std::vector<BoneWeight> boneWeights;  // empty, or one per vertex for skinned meshes

    const Bounds& bounds() const { return bounds_; }
    // Call after changing the data: refreshes the bounds and tells the renderer to upload again.
    void MarkChanged();
    uint64_t version() const { return version_; }
    uint64_t id() const { return id_; }

    int subMeshCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }
    SubMesh GetSubMesh(int i) const;
    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
    // Smooth normals from the triangles, for content meshes that give none.
    void RecalculateNormals();
    // Drops triangles with an index outside the vertex list; returns how many were dropped.
    int DropInvalidTriangles();

private:
    Bounds bounds_;
    uint64_t version_ = 1;
    uint64_t id_;
};

// Built-in shapes, generated once per distinct set of parameters.
enum class PrimitiveKind { none, box, sphere, capsule, cylinder, cone, plane, ribbon };
}  // namespace lumette
LUMETTE_ENUM_NAMES(lumette::PrimitiveKind, {{lumette::PrimitiveKind::none, "none"},
                                            {lumette::PrimitiveKind::box, "box"},
                                            {lumette::PrimitiveKind::sphere, "sphere"},
                                            {lumette::PrimitiveKind::capsule, "capsule"},
                                            {lumette::PrimitiveKind::cylinder, "cylinder"},
                                            {lumette::PrimitiveKind::cone, "cone"},
                                            {lumette::PrimitiveKind::plane, "plane"},
                                            {lumette::PrimitiveKind::ribbon, "ribbon"}});
namespace lumette {

// A shape in content: {"kind": "capsule", "radius": 0.3, "height": 1.2}. Sizes are full extents;
// capsules, cylinders and cones stand on the Y axis, centred at the origin; planes face +Y; ribbons run
// along their points, `width` wide across `up`.
struct PrimitiveShape {
    PrimitiveKind kind = PrimitiveKind::none;
    Vec3 size{1, 1, 1};
    float radius = 0.5f;
    float height = 2;
    int segments = 16;
    std::vector<Vec3> points;
    float width = 1;
    Vec3 up{0, 1, 0};

    bool operator==(const PrimitiveShape&) const = default;
    template <class V>
    void Fields(V& v) {
        v("kind", kind);
        v("size", size);
        v("radius", radius);
        v("height", height);
        v("segments", segments);
        v("points", points);
        v("width", width);
        v("up", up);
    }
};

// The shared mesh for a shape; the same parameters give the same mesh (so draws can be batched).
std::shared_ptr<const Mesh> GetPrimitiveMesh(const PrimitiveShape& shape);
std::shared_ptr<Mesh> BuildPrimitiveMesh(const PrimitiveShape& shape);

// A mesh in content/data: either a shape or vertex lists.
// {"type": "MeshAsset", "positions": [[x, y, z], ...], "normals": [...], "uvs": [...], "indices": [...]}
class MeshAsset : public DataAsset {
    LUMETTE_DATA_ASSET(MeshAsset)
public:
    PrimitiveShape shape;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;  // optional: smooth normals are computed when absent
    std::vector<Vec2> uvs;      // optional
    std::vector<int> indices;
    std::vector<SubMesh> subMeshes;

    template <class V>
    void Fields(V& v) {
        v("shape", shape);
        v("positions", positions);
        v("normals", normals);
        v("uvs", uvs);
        v("indices", indices);
        v("subMeshes", subMeshes);
    }
    // The mesh built from the fields, made on first use; bad lists are logged and trimmed.
    std::shared_ptr<const Mesh> mesh() const;

private:
    mutable std::shared_ptr<const Mesh> built_;
};

}  // namespace lumette
