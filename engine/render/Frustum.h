#pragma once
// The six planes of a view-projection, for dropping what a camera cannot see.
#include <cmath>

#include "engine/core/Geometry.h"

namespace lumette {

struct Frustum {
    Vec4 planes[6];
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 t = glm::transpose(viewProjection);
        planes[0] = t[3] + t[0];
        planes[1] = t[3] - t[0];
        planes[2] = t[3] + t[1];
        planes[3] = t[3] - t[1];
        planes[4] = t[3] + t[2];
        planes[5] = t[3] - t[2];
    }
    bool Sees(const Bounds& b) const {
        if (b.empty()) return false;
        const Vec3 c = b.center(), e = b.extents();
        for (const Vec4& p : planes) {
            const float reach = e.x * std::abs(p.x) + e.y * std::abs(p.y) + e.z * std::abs(p.z);
            if (glm::dot(Vec3(p), c) + p.w < -reach) return false;
        }
        return true;
    }
};

// The distance from a point to the nearest point of a box (0 inside it).
inline float DistanceToBox(const Bounds& b, const Vec3& p) {
    return glm::length(glm::max(glm::max(b.min - p, p - b.max), Vec3(0)));
}

}  // namespace lumette
