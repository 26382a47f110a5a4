/*
 * Update turns one finger's drag into a velocity for the hand, holds the hand within its reach and
 * turns an object towards the sight, while FixedUpdate casts the sight's ray as long as that
 * finger is down. touch_id_ ties the aim to the finger that began it, with -1 for none, so other
 * fingers are ignored until it lifts. A ray that misses leaves the earlier hit in place, so the
 * result is the last thing hit, not necessarily what the sight is over now.
 */
#include "game/track/WeaponControllerWidget.h"

#include <cmath>

#include "engine/content/Registry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/ui/UIEventSystem.h"
#include "game/shared/ReachedLedger.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(WeaponControllerWidget);

namespace {
constexpr float kAimRayLength = 100;
}

Vec2 AimVelocity(const Vec2& first, const Vec2& last, float maxFingerDistance, float movementSpeed) {
    Vec2 way = last - first;
    float distance = glm::length(way);
    // Written as negated comparisons so that NaN also ends here, and so that neither division
    // below meets a zero.
    if (!(distance >= 0.00001f) || !(maxFingerDistance > 0)) return Vec2(0);
    // With a maximum of 100 and a speed of 2, a drag of 50 pixels gives 1 and one of 300 pixels
    // gives 2.
    return way / distance * (std::min(distance, maxFingerDistance) / maxFingerDistance * movementSpeed);
}

void WeaponControllerWidget::Awake() {
    if (Hand) hand_start_ = Hand->localPosition;
    if (object_to_rotate) rotate_rest_ = object_to_rotate->localRotation;
}

Camera* WeaponControllerWidget::AimCamera() const {
    return main_camera ? main_camera.get() : Camera::main();
}

Collider* WeaponControllerWidget::aimedCollider() const {
    return aimed_.get();
}

void WeaponControllerWidget::Activate(bool activate) {
    interaction_ = activate;
    if (!activate) {
        Release();
        return;
    }
    // A new aim starts from the hand where it is and what the sight is over now.
    PROCESS_TARGET_WAS_HIT = false;
    TARGET_WAS_HIT = {};
    aimed_ = nullptr;
    CastAim();
}

// The hit fields are left alone, so aimedCollider() can still answer after the finger lifts.
void WeaponControllerWidget::Release() {
    finger_down_ = false;
    touch_id_ = -1;
    if (RightHandRigidbody) RightHandRigidbody->velocity = Vec3(0);
}

void WeaponControllerWidget::Update() {
    if (!interaction_) return;
    const UIEventSystem& ui = UIEventSystem::Of(world());
    for (const Touch& touch : Input::touches()) {
        if (touch.IsBegan() && touch_id_ == -1) {
            // A finger on a button (the cannon's "Fire!") presses the button, not the aim.
            if (ui.IsPointerOverUI(touch.position)) continue;
            touch_id_ = touch.fingerId;
            first_touch_position_ = last_used_position_ = touch.position;
            finger_down_ = true;
            ReachedLedger::Note("touch_aim");
        } else if (touch.fingerId == touch_id_ && touch_id_ != -1) {
            if (touch.IsEnded()) {
                Release();
            } else if (touch.phase == TouchPhase::moved) {
                last_used_position_ = touch.position;
            }
        }
    }
    float dt = world().time().deltaTime;
    if (Hand) {
        Vec2 v = finger_down_ ? AimVelocity(first_touch_position_, last_used_position_, MAX_FINGER_DISTANCE,
                                            MOVEMENT_SPEED)
                              : Vec2(0);
        Transform* frame = Hand->parent();
        // The body takes the drag turned by the parent's rotation, while the bare hand adds it
        // unturned to a position already local to that parent.
        Vec3 velocity = frame ? frame->rotation() * Vec3(v, 0) : Vec3(v, 0);
        if (RightHandRigidbody)
            RightHandRigidbody->velocity = velocity;
        else
            Hand->localPosition += Vec3(v, 0) * dt;
        // The hand stays within its reach of where it started, in its parent's plane.
        Vec3 off = Hand->localPosition - hand_start_;
        // Depth is left out of the reach and put back afterwards: with a reach of 1, an offset of
        // (3, 4) becomes (0.6, 0.8) and the hand's z stays as it was.
        off.z = 0;
        if (float d = glm::length(off); d > hand_reach && d > 0)
            Hand->localPosition =
                hand_start_ + off * (hand_reach / d) + Vec3(0, 0, Hand->localPosition.z - hand_start_.z);
    }
    TurnToSight(dt);
}

void WeaponControllerWidget::TurnToSight(float seconds) {
    if (!object_to_rotate || !aim_indicator) return;
    Transform* frame = object_to_rotate->parent();
    Quat parent = frame ? frame->rotation() : Quat(1, 0, 0, 0);
    // The turn is worked out from the rest rotation, not the current one, so twist about the up
    // axis does not build up over frames.
    Quat rest = parent * rotate_rest_;
    Vec3 way = aim_indicator->position() - object_to_rotate->position();
    if (glm::length(way) < 1e-4f) return;
    Vec3 axis = rest * Vec3(0, 1, 0);
    // The shortest turn from the resting up axis to the sight is found in world space, then the
    // parent's inverse brings it back to a local rotation.
    Quat wanted = glm::inverse(parent) * (glm::rotation(axis, glm::normalize(way)) * rest);
    object_to_rotate->localRotation =
        glm::slerp(object_to_rotate->localRotation, wanted, math::Clamp01(seconds * rotation_sensitivity));
}

void WeaponControllerWidget::FixedUpdate() {
    if (interaction_ && finger_down_) CastAim();
}

void WeaponControllerWidget::CastAim() {
    Camera* camera = AimCamera();
    if (!camera || !aim_indicator) return;
    Vec3 screen = camera->WorldToScreenPoint(aim_indicator->position());
    if (screen.z <= 0) return;  // the sight is behind the camera
    Ray ray = camera->ScreenPointToRay(Vec2(screen));
    RaycastHit hit;
    if (!Physics::Raycast(ray.origin, ray.direction, kAimRayLength, static_cast<LayerMask>(layerMask), hit))
        return;
    PROCESS_TARGET_WAS_HIT = true;
    TARGET_WAS_HIT = hit;
    aimed_ = hit.collider;
}

}  // namespace lumette
