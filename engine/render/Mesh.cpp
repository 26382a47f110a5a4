/*
 * Builds triangle meshes on the CPU, from shape parameters or from vertex lists in content. The
 * shape helpers append to a mesh and offset their indices by the vertices already there, so a
 * cylinder can be one wall plus two discs. GetPrimitiveMesh keeps finished shapes in a static
 * cache; MeshAsset::mesh goes through it or assembles its own lists, which must lose their bad
 * indices before normals are computed. Both ways end in MarkChanged, without which the bounds
 * would be stale.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/content/Registry.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace lumette {

// Winding: the world is left-handed (x right, y up, z forward), so front faces are clockwise seen from
// outside and cross(b - a, c - a) is the outward normal.

namespace {
std::atomic<uint64_t> g_nextMeshId{1};

struct Ring {
    float y, r;    // height and radius of the ring
    float ny, nr;  // normal: up component and outward component
};

// A surface of revolution about Y, ring by ring from the bottom up, with a seam column for the UVs.
void Lathe(Mesh& m, const std::vector<Ring>& rings, int segments) {
    uint32_t base = static_cast<uint32_t>(m.vertices.size());
    // The extra column repeats the first one's positions with u = 1 instead of 0, so the texture
    // does not run backwards across the closing segment. 16 segments need 17 vertices per ring.
    int cols = segments + 1;
    for (size_t i = 0; i < rings.size(); ++i) {
        const Ring& ring = rings[i];
        for (int j = 0; j < cols; ++j) {
            float t = 2 * math::kPi * static_cast<float>(j) / static_cast<float>(segments);
            float c = std::cos(t), s = std::sin(t);
            Vertex v;
            v.position = {ring.r * c, ring.y, ring.r * s};
            v.normal = glm::normalize(Vec3(ring.nr * c, ring.ny, ring.nr * s));
            v.uv = {static_cast<float>(j) / static_cast<float>(segments),
                    rings.size() > 1 ? static_cast<float>(i) / static_cast<float>(rings.size() - 1) : 0.0f};
            m.vertices.push_back(v);
        }
    }
    for (size_t i = 0; i + 1 < rings.size(); ++i) {
        if (rings[i].r == 0 && rings[i + 1].r == 0) continue;
        for (int j = 0; j < segments; ++j) {
            uint32_t a = base + static_cast<uint32_t>(i * cols + j);
            uint32_t up = a + static_cast<uint32_t>(cols);
            // At a pole (a ring of radius 0) one triangle of the quad collapses: keep the other.
            if (rings[i + 1].r > 0) m.indices.insert(m.indices.end(), {a, up, up + 1});
            if (rings[i].r > 0) m.indices.insert(m.indices.end(), {a, up + 1, a + 1});
        }
    }
}

// A flat disc facing +Y (top) or -Y at height y.
void Disc(Mesh& m, float y, float radius, int segments, bool top) {
    uint32_t center = static_cast<uint32_t>(m.vertices.size());
    Vec3 n(0, top ? 1.0f : -1.0f, 0);
    m.vertices.push_back({Vec3(0, y, 0), n, Vec2(0.5f)});
    for (int j = 0; j <= segments; ++j) {
        float t = 2 * math::kPi * static_cast<float>(j) / static_cast<float>(segments);
        float c = std::cos(t), s = std::sin(t);
        m.vertices.push_back({Vec3(radius * c, y, radius * s), n, Vec2(0.5f + 0.5f * c, 0.5f + 0.5f * s)});
    }
    for (int j = 0; j < segments; ++j) {
        uint32_t a = center + 1 + static_cast<uint32_t>(j);
        if (top)
            m.indices.insert(m.indices.end(), {center, a + 1, a});
        else
            m.indices.insert(m.indices.end(), {center, a, a + 1});
    }
}

// A quad centred at c with half axes u and v; cross(u, v) is its normal.
void Quad(Mesh& m, const Vec3& c, const Vec3& u, const Vec3& v) {
    uint32_t b = static_cast<uint32_t>(m.vertices.size());
    Vec3 n = glm::normalize(glm::cross(u, v));
    m.vertices.push_back({c - u - v, n, {0, 0}});
    m.vertices.push_back({c + u - v, n, {1, 0}});
    m.vertices.push_back({c + u + v, n, {1, 1}});
    m.vertices.push_back({c - u + v, n, {0, 1}});
    m.indices.insert(m.indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
}

void Box(Mesh& m, const Vec3& size) {
    Vec3 h = size * 0.5f;
    Vec3 X(h.x, 0, 0), Y(0, h.y, 0), Z(0, 0, h.z);
    // In each call cross(u, v) points the same way as the centre offset: Y x Z gives +X, and
    // swapping the two gives -X for the opposite face.
    Quad(m, X, Y, Z);
    Quad(m, -X, Z, Y);
    Quad(m, Y, Z, X);
    Quad(m, -Y, X, Z);
    Quad(m, Z, X, Y);
    Quad(m, -Z, Y, X);
}

// Rings from the bottom pole to the top one, the lower half moved by lowShift and the upper by
// highShift. Equal shifts give a sphere of rings + 1 entries; different ones double the middle
// ring, which lies on the equator only if the ring count is even.
std::vector<Ring> SphereRings(float radius, int rings, float lowShift, float highShift) {
    std::vector<Ring> out;
    int half = rings / 2;
    for (int i = 0; i <= rings; ++i) {
        float phi = -math::kPi / 2 + math::kPi * static_cast<float>(i) / static_cast<float>(rings);
        float y = radius * std::sin(phi), r = radius * std::cos(phi);
        // The cosine at the poles is only nearly 0 in floating point, while Lathe compares the
        // radius with exactly 0.
        if (i == 0 || i == rings) r = 0;
        float ny = std::sin(phi), nr = std::cos(phi);
        if (i < half) {
            out.push_back({y + lowShift, r, ny, nr});
        } else if (i == half && lowShift != highShift) {
            out.push_back({y + lowShift, r, ny, nr});  // the capsule's straight part runs between these
            out.push_back({y + highShift, r, ny, nr});
        } else {
            out.push_back({y + highShift, r, ny, nr});
        }
    }
    return out;
}

// Adds nothing for fewer than two points. The two faces have opposite normals and cannot share
// vertices, so n points make 4n of them.
void Ribbon(Mesh& m, const std::vector<Vec3>& points, float width, const Vec3& upHint) {
    if (points.size() < 2) return;
    float total = 0;
    std::vector<float> along(points.size(), 0);
    // Running length along the path, so that v follows distance and not point count: points at 0,
    // 1 and 3 get v = 0, 1/3 and 1.
    for (size_t k = 1; k < points.size(); ++k) along[k] = total += glm::length(points[k] - points[k - 1]);
    Vec3 up = glm::length(upHint) > 1e-6f ? glm::normalize(upHint) : Vec3(0, 1, 0);
    for (int side = 0; side < 2; ++side) {  // both faces, so a ribbon reads from either side
        uint32_t base = static_cast<uint32_t>(m.vertices.size());
        Vec3 lastAcross(1, 0, 0);
        for (size_t k = 0; k < points.size(); ++k) {
            // From the previous point to the next, clamped at the ends, so an inner point takes
            // the combined direction of the two segments it joins.
            Vec3 t = points[std::min(k + 1, points.size() - 1)] - points[k > 0 ? k - 1 : 0];
            Vec3 across = glm::cross(up, t);
            // Where the path runs parallel to up, or the points used coincide, the cross product
            // vanishes and the previous point's sideways direction is reused.
            across = glm::length(across) > 1e-6f ? glm::normalize(across) : lastAcross;
            lastAcross = across;
            Vec3 n = glm::length(t) > 1e-6f ? glm::normalize(glm::cross(t, across)) : up;
            if (side == 1) n = -n;
            float v = total > 0 ? along[k] / total : 0;
            m.vertices.push_back({points[k] - across * (width * 0.5f), n, {0, v}});
            m.vertices.push_back({points[k] + across * (width * 0.5f), n, {1, v}});
        }
        for (size_t k = 0; k + 1 < points.size(); ++k) {
            uint32_t l0 = base + static_cast<uint32_t>(2 * k), r0 = l0 + 1, l1 = l0 + 2, r1 = l0 + 3;
            if (side == 0)
                m.indices.insert(m.indices.end(), {l0, l1, r1, l0, r1, r0});
            else
                m.indices.insert(m.indices.end(), {l0, r1, l1, l0, r0, r1});
        }
    }
}
}  // namespace

Mesh::Mesh() : id_(g_nextMeshId++) {}

void Mesh::MarkChanged() {
    bounds_ = Bounds();
    for (auto& v : vertices) bounds_.Encapsulate(v.position);
    ++version_;
}

// With no sub-meshes, any i yields the full index range; otherwise an i out of range yields an
// empty one.
SubMesh Mesh::GetSubMesh(int i) const {
    if (subMeshes.empty()) return {0, static_cast<int>(indices.size())};
    if (i < 0 || i >= static_cast<int>(subMeshes.size())) return {};
    return subMeshes[static_cast<size_t>(i)];
}

void Mesh::RecalculateNormals() {
    for (auto& v : vertices) v.normal = Vec3(0);
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        Vertex& a = vertices[indices[t]];
        Vertex& b = vertices[indices[t + 1]];
        Vertex& c = vertices[indices[t + 2]];
        // The length of this cross product is twice the triangle's area, so adding it unnormalized
        // gives larger triangles more weight in a shared normal.
        Vec3 n = glm::cross(b.position - a.position, c.position - a.position);
        a.normal += n;
        b.normal += n;
        c.normal += n;
    }
    // Vertices used by no triangle, or only by degenerate ones, have no direction to normalize and
    // get straight up.
    for (auto& v : vertices)
        v.normal = glm::length(v.normal) > 1e-12f ? glm::normalize(v.normal) : Vec3(0, 1, 0);
}

int Mesh::DropInvalidTriangles() {
    std::vector<uint32_t> kept;
    kept.reserve(indices.size());
    int dropped = 0;
    size_t n = vertices.size();
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        if (indices[t] < n && indices[t + 1] < n && indices[t + 2] < n)
            kept.insert(kept.end(), {indices[t], indices[t + 1], indices[t + 2]});
        else
            ++dropped;
    }
    // One or two leftover indices count as one dropped triangle: 7 valid indices keep two
    // triangles and report 1.
    if (indices.size() % 3) ++dropped;
    indices = std::move(kept);
    return dropped;
}

std::shared_ptr<Mesh> BuildPrimitiveMesh(const PrimitiveShape& s) {
    auto m = std::make_shared<Mesh>();
    m->name = EnumName(s.kind);
    int seg = std::clamp(s.segments, 3, 256);
    float radius = std::max(0.0f, s.radius);
    float height = std::max(0.0f, s.height);
    switch (s.kind) {
        case PrimitiveKind::none:
            break;
        case PrimitiveKind::box:
            Box(*m, s.size);
            break;
        case PrimitiveKind::sphere:
            Lathe(*m, SphereRings(radius, std::max(2, seg / 2), 0, 0), seg);
            break;
        case PrimitiveKind::capsule: {
            // Half the length of the straight wall. Radius 0.3 and height 1.2 give 0.3, so the
            // equator rings sit at -0.3 and 0.3 and the poles at -0.6 and 0.6. A height below
            // twice the radius gives 0, which leaves a sphere.
            float straight = std::max(0.0f, height * 0.5f - radius);
            // Clearing the lowest bit makes the ring count even, so the split falls on the
            // equator: 10 segments give 5, then 4.
            Lathe(*m, SphereRings(radius, std::max(2, seg / 2) & ~1, -straight, straight), seg);
            break;
        }
        case PrimitiveKind::cylinder:
            Lathe(*m, {{-height / 2, radius, 0, 1}, {height / 2, radius, 0, 1}}, seg);
            Disc(*m, height / 2, radius, seg, true);
            Disc(*m, -height / 2, radius, seg, false);
            break;
        case PrimitiveKind::cone: {
            float slant = std::sqrt(height * height + radius * radius);
            // The side's normal is perpendicular to the line from rim to apex: radius 3 and height
            // 4 give slant 5, nr 0.8 and ny 0.6.
            float nr = slant > 0 ? height / slant : 1, ny = slant > 0 ? radius / slant : 0;
            Lathe(*m, {{-height / 2, radius, ny, nr}, {height / 2, 0, ny, nr}}, seg);
            Disc(*m, -height / 2, radius, seg, false);
            break;
        }
        case PrimitiveKind::plane:
            Quad(*m, Vec3(0), Vec3(0, 0, s.size.z * 0.5f), Vec3(s.size.x * 0.5f, 0, 0));
            break;
        case PrimitiveKind::ribbon:
            Ribbon(*m, s.points, s.width, s.up);
            break;
    }
    m->MarkChanged();
    return m;
}

// Equality covers all fields, even those the kind ignores, so two spheres that differ only in
// width get separate meshes. Once the cache is full, a new shape is built again on each call.
std::shared_ptr<const Mesh> GetPrimitiveMesh(const PrimitiveShape& shape) {
    // Ribbons follow changing paths, so they are not kept; the cache is bounded for the same reason.
    constexpr size_t kMaxCached = 256;
    static std::vector<std::pair<PrimitiveShape, std::shared_ptr<const Mesh>>> cache;
    if (shape.kind == PrimitiveKind::none) return nullptr;
    if (shape.kind != PrimitiveKind::ribbon)
        for (auto& [s, m] : cache)
            if (s == shape) return m;
    std::shared_ptr<const Mesh> mesh = BuildPrimitiveMesh(shape);
    if (shape.kind != PrimitiveKind::ribbon && cache.size() < kMaxCached) cache.emplace_back(shape, mesh);
    return mesh;
}

// The result stays in built_, so changing the fields after the first call has no effect. A shape
// other than none takes precedence over the vertex lists.
std::shared_ptr<const Mesh> MeshAsset::mesh() const {
    if (built_) return built_;
    if (shape.kind != PrimitiveKind::none) return built_ = GetPrimitiveMesh(shape);
    auto m = std::make_shared<Mesh>();
    m->name = assetName;
    m->vertices.resize(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        m->vertices[i].position = positions[i];
        if (i < uvs.size()) m->vertices[i].uv = uvs[i];
    }
    // A negative index becomes the largest uint32_t, which DropInvalidTriangles then removes like
    // any other index out of range.
    for (int i : indices) m->indices.push_back(i < 0 ? UINT32_MAX : static_cast<uint32_t>(i));
    int dropped = m->DropInvalidTriangles();
    if (dropped > 0)
        Log::Error(
            fmt("data/{0}.json: field 'indices': {1} triangles refer to missing vertices and were dropped",
                assetName, dropped));
    // Given normals count only if there is one per position; a partial list is ignored.
    if (normals.size() == positions.size())
        for (size_t i = 0; i < normals.size(); ++i) m->vertices[i].normal = normals[i];
    else
        m->RecalculateNormals();
    for (SubMesh sub : subMeshes) {
        // Ranges are clamped to the list as it is after dropping: with 36 indices, start 30 and
        // count 12 become 30 and 6.
        int count = static_cast<int>(m->indices.size());
        sub.indexStart = std::clamp(sub.indexStart, 0, count);
        sub.indexCount = std::clamp(sub.indexCount, 0, count - sub.indexStart);
        m->subMeshes.push_back(sub);
    }
    m->MarkChanged();
    return built_ = m;
}

LUMETTE_REGISTER_ASSET(MeshAsset);

}  // namespace lumette
