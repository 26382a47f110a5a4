#pragma once
// The running pose of a character's body: legs and arms swing in opposition while the body's animator
// says it moves ("move_blend" above 0, movement state "walk") and it does cover ground, knees bend on the
// way back, and all of it eases back to standing when either stops. Arms keep the rest angle content
// gives them. While she rides a mount (movement state "ride") the legs ease into a seat astride it.
#include <array>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace lumette {

class RunStride : public Component {
    LUMETTE_COMPONENT(RunStride)
public:
    Ref<Animator> animator;
    Ref<Transform> left_leg, right_leg, left_knee, right_knee, left_arm, right_arm;
    float swing = 34;                // degrees each way at full speed
    float cycles_per_second = 1.5f;  // strides of both legs per second at full speed

    template <class V>
    void Fields(V& v) {
        v("animator", animator);
        v("left_leg", left_leg);
        v("right_leg", right_leg);
        v("left_knee", left_knee);
        v("right_knee", right_knee);
        v("left_arm", left_arm);
        v("right_arm", right_arm);
        v("swing", swing);
        v("cycles_per_second", cycles_per_second);
    }

    void Start() override;
    void LateUpdate() override;
    // How far into the running pose the body is (0 standing … 1 full stride).
    float weight() const { return weight_; }
    // The pose at a phase (radians) and weight: leg, knee and arm swings in degrees, left side.
    struct Pose {
        float leg, knee, arm;
    };
    static Pose PoseAt(float phase, float weight, float swing);
    // The riding pose at a weight (0 standing … 1 seated): thigh pitch and spread, knee bend, in degrees.
    struct Seat {
        float thigh_pitch, thigh_spread, knee;
    };
    static Seat SeatAt(float ride);
    float riding() const { return ride_; }
    static constexpr int kRideState = 1;  // the animator's "state" while she rides a mount

private:
    bool Moving(float dt);

    Vec3 last_position_{0, 0, 0};
    bool moving_ = false;
    float phase_ = 0;
    float weight_ = 0;
    float ride_ = 0;
    std::array<Quat, 2> arm_rest_{Quat(1, 0, 0, 0), Quat(1, 0, 0, 0)};
};

}  // namespace lumette
