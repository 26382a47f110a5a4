#pragma once
// A surface of triangles in the object's local space, with texture coordinates for ray hits (a face
// that is painted where a ray lands). It meets rays, spheres, capsules and boxes; it is never swept.
#include <vector>

#include "engine/physics/Collider.h"

namespace lumette {

class MeshCollider final : public Collider {
    LUMETTE_COMPONENT(MeshCollider)
public:
    std::vector<Vec3> vertices;
    std::vector<int> triangles;  // three vertex indices per triangle
    std::vector<Vec2> uv;        // one per vertex, or empty
    template <class V>
    void Fields(V& v) {
        ColliderFields(v);
        v("vertices", vertices);
        v("triangles", triangles);
        v("uv", uv);
    }

    // A width × height rectangle in the local x-y plane, centred on `center`, with uv (0, 0) at its
    // lower left corner and (1, 1) at its upper right.
    void SetRectangle(const Vec2& size);
    // Call after changing vertices, triangles or uv in place.
    void MarkMeshChanged() { cacheValid_ = false; }

    geom::Shape ShapeAt(const Mat4& objectToWorld) const override;
    float SweepStep(const Mat4& objectToWorld) const override;

private:
    mutable std::vector<geom::Triangle> world_;
    mutable Mat4 cachedMatrix_{0};
    mutable bool cacheValid_ = false;
    mutable bool reported_ = false;
};

}  // namespace lumette
