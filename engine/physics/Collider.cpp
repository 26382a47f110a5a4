/*
 * Keeps the cached parts of a collider, its attached body and its last built volume, and adds the
 * collider to the physics world while it is enabled.
 */
#include "engine/physics/Collider.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace lumette {

Rigidbody* Collider::attachedRigidbody() const {
    if (bodyVersion_ != GameObject::HierarchyVersion()) {
        body_ = GetComponentInParent<Rigidbody>();
        bodyVersion_ = GameObject::HierarchyVersion();
    }
    return body_;
}

const geom::Shape& Collider::ShapeCached(const Mat4& m, geom::Aabb& bounds) const {
    ShapeValues values{};
    const bool remembered = ShapeInputs(values);
    // Compared bit by bit, so 0 against -0 costs no more than a rebuild. When ShapeInputs returns
    // false, shapeKnown_ stays false and each call goes on to ShapeAt.
    if (!remembered || !shapeKnown_ || std::memcmp(&m, &shapeMatrix_, sizeof m) != 0 ||
        std::memcmp(values.data(), shapeValues_.data(), sizeof values) != 0) {
        shape_ = ShapeAt(m);
        shapeBounds_ = shape_.Bounds();
        shapeMatrix_ = m;
        shapeValues_ = values;
        shapeKnown_ = remembered;
    }
    bounds = shapeBounds_;
    return shape_;
}

Vec3 Collider::ClosestPoint(const Vec3& worldPoint) const {
    return geom::ClosestPoint(WorldShape(), worldPoint);
}

void Collider::OnEnable() {
    world().System<PhysicsWorld>().Add(this);
}

void Collider::OnDisable() {
    // FindSystem may give null, and then there is no list to leave.
    if (auto* physics = world().FindSystem<PhysicsWorld>()) physics->Remove(this);
}

}  // namespace lumette
