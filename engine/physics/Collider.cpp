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

Vec3 Collider::ClosestPoint(const Vec3& worldPoint) const {
    return geom::ClosestPoint(WorldShape(), worldPoint);
}

void Collider::OnEnable() {
    world().System<PhysicsWorld>().Add(this);
}

void Collider::OnDisable() {
    if (auto* physics = world().FindSystem<PhysicsWorld>()) physics->Remove(this);
}

}  // namespace lumette
