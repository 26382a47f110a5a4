#pragma once
// A physics body. It marks which object counts as "the attached body" of the colliders on it and below
// it, and its motion between two physics steps is swept so fast movers never skip a thin trigger.
// A kinematic body is moved by its owner (transform or MovePosition); any other body moves by its
// velocity each physics step, with gravity when asked.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace lumette {

class Rigidbody final : public Component {
    LUMETTE_COMPONENT(Rigidbody)
public:
    bool isKinematic = false;
    bool useGravity = false;
    Vec3 velocity{0, 0, 0};
    template <class V>
    void Fields(V& v) {
        v("isKinematic", isKinematic);
        v("useGravity", useGravity);
        v("velocity", velocity);
    }

    Vec3 position() const;
    Quat rotation() const;
    // Moves the body; the way there is swept at the next physics step.
    void MovePosition(const Vec3& worldPosition);
    void MoveRotation(const Quat& worldRotation);
    // Places the body without sweeping the way there: nothing between the two places is touched.
    void Teleport(const Vec3& worldPosition);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    bool hasPrevious_ = false;  // pose of the last physics step known
    Vec3 previousPosition_{0, 0, 0};
    Quat previousRotation_{1, 0, 0, 0};
};

}  // namespace lumette
