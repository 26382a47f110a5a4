/*
 * Wraps the transform for moving a body and keeps the body registered with PhysicsWorld while
 * enabled.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/content/Registry.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(Rigidbody);

Vec3 Rigidbody::position() const {
    return transform().position();
}
Quat Rigidbody::rotation() const {
    return transform().rotation();
}
void Rigidbody::MovePosition(const Vec3& p) {
    transform().SetPosition(p);
}
void Rigidbody::MoveRotation(const Quat& q) {
    transform().SetRotation(q);
}

void Rigidbody::Teleport(const Vec3& p) {
    transform().SetPosition(p);
    // With no previous pose Gather skips the sweep, until RecordPoses stores the new place.
    hasPrevious_ = false;
}

void Rigidbody::OnEnable() {
    // A pose from before the body was disabled must not start a sweep.
    hasPrevious_ = false;
    world().System<PhysicsWorld>().Add(this);
}

void Rigidbody::OnDisable() {
    hasPrevious_ = false;
    if (auto* physics = world().FindSystem<PhysicsWorld>()) physics->Remove(this);
}

}  // namespace lumette
