/*
 * Turns a triangle mesh from local to world space and keeps the result until the matrix differs or
 * the mesh is marked as changed. ShapeAt hands out a pointer to that kept list, so an earlier
 * Shape of the same collider sees other triangles once the list is rebuilt.
 */
#include "engine/physics/MeshCollider.h"

#include <limits>

#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(MeshCollider);

void MeshCollider::SetRectangle(const Vec2& size) {
    // center goes into the vertices here and ShapeAt does not read it, so moving it later takes
    // another call.
    Vec2 h = size * 0.5f;
    vertices = {center + Vec3(-h.x, -h.y, 0), center + Vec3(h.x, -h.y, 0), center + Vec3(h.x, h.y, 0),
                center + Vec3(-h.x, h.y, 0)};
    uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    triangles = {0, 1, 2, 0, 2, 3};
    cacheValid_ = false;
}

geom::Shape MeshCollider::ShapeAt(const Mat4& m) const {
    if (!cacheValid_ || m != cachedMatrix_) {
        world_.clear();
        bool bad = triangles.size() % 3 != 0;
        for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
            int idx[3] = {triangles[i], triangles[i + 1], triangles[i + 2]};
            bool ok = true;
            // One bad index drops the whole triangle, and the loop goes on with the next.
            for (int k : idx) ok = ok && k >= 0 && static_cast<size_t>(k) < vertices.size();
            if (!ok) {
                bad = true;
                continue;
            }
            geom::Triangle t;
            t.a = Vec3(m * Vec4(vertices[idx[0]], 1));
            t.b = Vec3(m * Vec4(vertices[idx[1]], 1));
            t.c = Vec3(m * Vec4(vertices[idx[2]], 1));
            // A uv list of another length is ignored, and ray hits then report (0, 0).
            if (uv.size() == vertices.size()) {
                t.uvA = uv[idx[0]];
                t.uvB = uv[idx[1]];
                t.uvC = uv[idx[2]];
            }
            world_.push_back(t);
        }
        // reported_ keeps this to one message per collider, however often the list is rebuilt.
        if (bad && !reported_) {
            reported_ = true;
            Log::Error("MeshCollider on '" + gameObject()->name +
                       "': triangle indices out of range are ignored");
        }
        cachedMatrix_ = m;
        cacheValid_ = true;
    }
    geom::Shape s;
    s.kind = geom::Shape::Kind::mesh;
    s.triangles = &world_;
    return s;
}

float MeshCollider::SweepStep(const Mat4&) const {
    // The largest float sets no limit on the movement between samples.
    return std::numeric_limits<float>::max();
}

}  // namespace lumette
