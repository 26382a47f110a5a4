#pragma once
// World-space shapes and the exact tests between them. Spheres are capsules whose two ends meet, so
// every round shape goes through the same segment distance code.
#include <vector>

#include "engine/core/Math.h"

namespace lumette::geom {

struct Aabb {
    Vec3 min{0, 0, 0};
    Vec3 max{0, 0, 0};
    bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y &&
               min.z <= o.max.z && max.z >= o.min.z;
    }
    void Grow(const Aabb& o) {
        min = glm::min(min, o.min);
        max = glm::max(max, o.max);
    }
    void Expand(float by) {
        min -= Vec3(by);
        max += Vec3(by);
    }
};

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
};

struct Capsule {
    Vec3 a, b;  // core segment; a == b for a sphere
    float radius = 0;
};

struct Box {
    Vec3 center;
    Vec3 axis[3];  // unit, orthogonal
    Vec3 half;     // half extents along the axes
};

struct Triangle {
    Vec3 a, b, c;
    Vec2 uvA{0, 0}, uvB{0, 0}, uvC{0, 0};
};

// One collider's volume at one pose.
struct Shape {
    enum class Kind { capsule, box, mesh } kind = Kind::capsule;
    Capsule capsule;
    Box box;
    const std::vector<Triangle>* triangles = nullptr;  // owned by the mesh collider
    Aabb Bounds() const;
};

struct RayResult {
    float distance = 0;
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0, 0};
};

Vec3 ClosestOnSegment(const Vec3& p, const Vec3& a, const Vec3& b);
// Squared distance between two segments; c1 and c2 receive the closest points.
float SegmentSegmentDistanceSq(const Vec3& p1, const Vec3& q1, const Vec3& p2, const Vec3& q2, Vec3& c1,
                               Vec3& c2);
Vec3 ClosestOnBox(const Box& box, const Vec3& p);  // p itself when inside
Vec3 ClosestOnTriangle(const Vec3& p, const Triangle& t);
float SegmentBoxDistanceSq(const Vec3& a, const Vec3& b, const Box& box);
float SegmentTriangleDistanceSq(const Vec3& a, const Vec3& b, const Triangle& t);
bool BoxesOverlap(const Box& a, const Box& b);
bool BoxTriangleOverlap(const Box& box, const Triangle& t);

// Ray tests report only entries in front of the origin; a ray starting inside a solid does not hit it.
bool RayAabb(const Ray& ray, const Aabb& box, float maxDistance);
bool RayCapsule(const Ray& ray, const Capsule& c, float maxDistance, RayResult& out);
bool RayBox(const Ray& ray, const Box& box, float maxDistance, RayResult& out);
bool RayTriangle(const Ray& ray, const Triangle& t, float maxDistance, RayResult& out);

bool Overlap(const Shape& a, const Shape& b);
Vec3 ClosestPoint(const Shape& s, const Vec3& p);  // p itself inside a solid
bool Raycast(const Shape& s, const Ray& ray, float maxDistance, RayResult& out);

}  // namespace lumette::geom
