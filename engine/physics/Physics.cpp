/*
 * Forwards scene queries and layer rules to the PhysicsWorld system of whichever world is current
 * at the moment of the call, so nothing is cached here. Raycast first brings its input into a form
 * the geometry code can use. ClosestPoint goes straight to the collider and needs no current
 * world.
 */
#include "engine/physics/Physics.h"

#include <cmath>
#include <limits>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace lumette {

Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}
Transform* RaycastHit::transform() const {
    return collider ? &collider->transform() : nullptr;
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask layerMask,
                      RaycastHit& hit, QueryTriggers triggers) {
    float len = glm::length(direction);
    // Written as negated comparisons so that NaN fails them too. On this path hit is left
    // untouched.
    if (!(len > 1e-12f) || !(maxDistance > 0) || std::isnan(maxDistance)) return false;
    if (std::isinf(maxDistance)) maxDistance = std::numeric_limits<float>::max();
    // With a unit direction, distances are in world units whatever length the caller passed: (0,
    // 0, 4) becomes (0, 0, 1).
    geom::Ray ray{origin, direction / len};
    return World::Current().System<PhysicsWorld>().Raycast(ray, maxDistance, layerMask, triggers, hit);
}

int Physics::OverlapSphere(const Vec3& center, float radius, Collider** results, int capacity,
                           LayerMask layerMask, QueryTriggers triggers) {
    return World::Current().System<PhysicsWorld>().OverlapSphere(center, radius, results, capacity, layerMask,
                                                                 triggers);
}

Vec3 Physics::ClosestPoint(const Vec3& point, const Collider& collider) {
    return collider.ClosestPoint(point);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    World::Current().System<PhysicsWorld>().IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    return World::Current().System<PhysicsWorld>().GetIgnoreLayerCollision(layerA, layerB);
}

}  // namespace lumette
