#include "game/character/RunStride.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Registry.h"
#include "engine/core/World.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(RunStride);

namespace {
constexpr float kBlendRate = 8;  // how fast the pose follows the move blend, per second
// Below this ground speed (m/s) the body counts as standing: a runner halted by a script keeps its
// animator's move blend, and would otherwise stride on the spot.
constexpr float kStandingSpeed = 0.25f;

Quat Pitch(float degrees) {
    return math::Euler(Vec3(degrees, 0, 0));
}
}  // namespace

RunStride::Pose RunStride::PoseAt(float phase, float weight, float swing) {
    float s = std::sin(phase);
    // A knee bends while its leg swings back (the foot lifts behind), never the other way.
    float knee = std::max(0.0f, -s) * swing * 1.3f;
    return {s * swing * weight, knee * weight, -s * swing * 0.8f * weight};
}

RunStride::Seat RunStride::SeatAt(float ride) {
    // Astride: thighs forward and apart over the mount's back, shins hanging down its sides.
    return {-55 * ride, 32 * ride, 70 * ride};
}

void RunStride::Start() {
    if (left_arm) arm_rest_[0] = left_arm->localRotation;
    if (right_arm) arm_rest_[1] = right_arm->localRotation;
    last_position_ = transform().position();
}

bool RunStride::Moving(float dt) {
    Vec3 now = transform().position();
    Vec3 step = now - last_position_;
    last_position_ = now;
    // A paused frame says nothing about motion: keep the last verdict.
    if (dt > 0) moving_ = std::hypot(step.x, step.z) > kStandingSpeed * dt;
    return moving_;
}

void RunStride::LateUpdate() {
    float dt = world().time().deltaTime;
    float blend = 0;
    bool moving = Moving(dt);
    if (Animator* a = animator.get(); a && moving) {
        bool walking = a->GetInteger("state") == 0;
        blend = walking ? math::Clamp01(a->GetFloat("move_blend")) : 0.0f;
    }
    weight_ += (blend - weight_) * math::Clamp01(dt * kBlendRate);
    const Animator* a = animator.get();
    float seated = a && a->GetInteger("state") == kRideState ? 1.0f : 0.0f;
    ride_ += (seated - ride_) * math::Clamp01(dt * kBlendRate);
    phase_ =
        std::fmod(phase_ + dt * cycles_per_second * 2 * math::kPi * std::max(weight_, 0.0f), 2 * math::kPi);
    Pose left = PoseAt(phase_, weight_, swing);
    Pose right = PoseAt(phase_ + math::kPi, weight_, swing);
    // Positive pitch swings a hanging limb backwards (its foot goes to -z).
    Seat seat = SeatAt(ride_);
    if (left_leg)
        left_leg->localRotation =
            math::Euler(Vec3(seat.thigh_pitch, 0, -seat.thigh_spread)) * Pitch(-left.leg);
    if (right_leg)
        right_leg->localRotation =
            math::Euler(Vec3(seat.thigh_pitch, 0, seat.thigh_spread)) * Pitch(-right.leg);
    if (left_knee) left_knee->localRotation = Pitch(left.knee + seat.knee);
    if (right_knee) right_knee->localRotation = Pitch(right.knee + seat.knee);
    if (left_arm) left_arm->localRotation = arm_rest_[0] * Pitch(-left.arm);
    if (right_arm) right_arm->localRotation = arm_rest_[1] * Pitch(-right.arm);
}

}  // namespace lumette
