/*
 * Builds the world-space volumes of the box, sphere and capsule colliders from their local sizes
 * and an object-to-world matrix, and derives each sweep step from the same numbers. Scale is read
 * as the lengths of the matrix's axes, and abs makes negative sizes act like positive ones.
 */
#include "engine/physics/Colliders.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Registry.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(BoxCollider);
LUMETTE_REGISTER_COMPONENT(SphereCollider);
LUMETTE_REGISTER_COMPONENT(CapsuleCollider);

using physics_detail::AxisDirection;
using physics_detail::AxisScale;

namespace {
Vec3 WorldCenter(const Mat4& m, const Vec3& local) {
    return Vec3(m * Vec4(local, 1));
}
float MaxScale(const Mat4& m) {
    return std::max({AxisScale(m, 0), AxisScale(m, 1), AxisScale(m, 2)});
}
}  // namespace

geom::Shape BoxCollider::ShapeAt(const Mat4& m) const {
    geom::Shape s;
    s.kind = geom::Shape::Kind::box;
    s.box.center = WorldCenter(m, center);
    for (int i = 0; i < 3; ++i) {
        s.box.axis[i] = AxisDirection(m, i);
        // A size of 2 on an axis scaled by 3 gives a half extent of 3.
        s.box.half[i] = std::abs(size[i]) * 0.5f * AxisScale(m, i);
    }
    return s;
}

float BoxCollider::SweepStep(const Mat4& m) const {
    geom::Shape s = ShapeAt(m);
    return std::min({s.box.half.x, s.box.half.y, s.box.half.z});
}

geom::Shape SphereCollider::ShapeAt(const Mat4& m) const {
    geom::Shape s;
    // kind stays at its default, capsule; the equal ends make it a sphere.
    s.capsule.a = s.capsule.b = WorldCenter(m, center);
    s.capsule.radius = std::abs(radius) * MaxScale(m);
    return s;
}

float SphereCollider::SweepStep(const Mat4& m) const {
    return std::abs(radius) * MaxScale(m);
}

geom::Shape CapsuleCollider::ShapeAt(const Mat4& m) const {
    int axis = std::clamp(direction, 0, 2);
    float radial = std::max(AxisScale(m, (axis + 1) % 3), AxisScale(m, (axis + 2) % 3));
    geom::Shape s;
    s.capsule.radius = std::abs(radius) * radial;
    // height counts the caps, so the radius comes off: height 2 and radius 0.5 unscaled leave half
    // = 0.5. A height below two radii gives 0, which is a sphere.
    float half = std::max(std::abs(height) * AxisScale(m, axis) * 0.5f - s.capsule.radius, 0.0f);
    Vec3 c = WorldCenter(m, center);
    Vec3 dir = AxisDirection(m, axis);
    s.capsule.a = c - dir * half;
    s.capsule.b = c + dir * half;
    return s;
}

float CapsuleCollider::SweepStep(const Mat4& m) const {
    return ShapeAt(m).capsule.radius;
}

}  // namespace lumette
