/*
 * Turns a finger on the screen into a walking character. The router picks the touches that matter
 * and hands them to the joystick, which converts them to canvas positions and gives the walker a
 * direction and a strength. The walker keeps these until the next change and uses them in its
 * fixed step, where it is also held inside the walls and off the furniture. It needs a camera from
 * SetUp first, because steering is relative to the view.
 */
#include "game/home/HomeMovement.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEventSystem.h"
#include "game/home/HomeRules.h"
#include "game/runners/CharacterBridge.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(CharacterMovementWidget);
LUMETTE_REGISTER_COMPONENT(TouchControllerJoystickWidget);
LUMETTE_REGISTER_COMPONENT(TouchInteractionWidget_Joystick);

namespace {
constexpr float kBlendSeconds = 0.25f;

float DeltaAngle(float from, float to) {
    // Gives the short way round, from -180 to 180. From 350 to 10 the difference is -340, which
    // becomes 20, so she does not spin almost a full turn.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}
}  // namespace

// ---- the walker

void CharacterMovementWidget::SetUp(Camera* camera) {
    my_camera = camera;
    controls_enabled = true;
}

void CharacterMovementWidget::AllowCharacterToMove(bool allow) {
    ALLOWED_TO_MOVE = allow;
    speed_control_multiplier = 0;
    AnimateBlendMove(allow ? 0.5f : 0.0f);
}

void CharacterMovementWidget::SetMovementDirection(Vec2 joystick_direction, float joystick_progress) {
    speed_control_multiplier = std::clamp(joystick_progress, 0.0f, 1.0f);
    direction = home_rules::SteeringDirection(joystick_direction);
}

void CharacterMovementWidget::AnimateBlendMove(float target_blend_move) {
    // Starts from the blend shown now, so a change halfway through does not jump. Letting go 0.125
    // s into a rise from 0 to 0.5 fades down from 0.25.
    blend_from_ = blend_;
    blend_to_ = target_blend_move;
    blend_time_ = 0;
}

void CharacterMovementWidget::Update() {
    if (blend_time_ >= kBlendSeconds) return;
    // Capping the time makes the last ratio exactly 1, so the blend lands on its target before the
    // early return stops further work.
    blend_time_ = std::min(blend_time_ + Time::deltaTime(), kBlendSeconds);
    blend_ = math::Lerp(blend_from_, blend_to_, blend_time_ / kBlendSeconds);
    character_bridge::SetMoveBlend(characterStructureWidget.get(), blend_);
}

void CharacterMovementWidget::FixedUpdate() {
    // Cleared first, so every early return leaves a standing velocity.
    velocity = Vec3(0);
    Camera* camera = my_camera.get();
    if (!ALLOWED_TO_MOVE || !controls_enabled || !camera) return;
    const Transform& view = camera->transform();
    auto step = home_rules::Walk(view.forward(), view.right(), direction, speed, speed_control_multiplier);
    if (!step.moving) return;
    velocity = step.velocity;
    float dt = Time::fixedDeltaTime();
    Transform& t = transform();
    Vec3 local = t.localPosition + velocity * dt;
    local.x = std::clamp(local.x, walk_min.x, walk_max.x);
    // The walk limits are flat pairs whose y holds the z bound.
    local.z = std::clamp(local.z, walk_min.y, walk_max.y);
    const float body = kBody;
    for (float wall : partitions_x) {
        // A partition matters when the step changes sides or ends closer than a body's width. The
        // doorway is narrowed by the same width at both ends, so her sides clear the frame.
        bool crosses = (t.localPosition.x < wall) != (local.x < wall) || std::fabs(local.x - wall) < body;
        bool in_door = local.z > door_z.x + body && local.z < door_z.y - body;
        // She is put back on the side she came from. With a wall at 4 and a body of 0.3, a step
        // from 3.5 to 3.9 ends at 3.7.
        if (crosses && !in_door)
            local.x =
                t.localPosition.x < wall ? std::min(local.x, wall - body) : std::max(local.x, wall + body);
    }
    Vec2 free = home_rules::BlockedStep(Vec2(t.localPosition.x, t.localPosition.z), Vec2(local.x, local.z),
                                        body, obstacles);
    local.x = free.x;
    local.z = free.y;
    t.localPosition = local;
    if (Transform* axis = rotation_axis.get()) {
        float yaw = axis->localEulerAngles().y;
        // Each step turns a share of the angle left: 0.02 s against a smooth time of 0.1 gives a
        // fifth. The cap prevents overshooting, and a time of zero turns her at once without
        // dividing by it.
        float turn = turnSmoothTime > 0 ? std::min(1.0f, dt / turnSmoothTime) : 1.0f;
        axis->SetLocalEulerAngles(Vec3(0, yaw + DeltaAngle(yaw, step.yaw) * turn, 0));
    }
}

// ---- the floating joystick

Vec2 TouchControllerJoystickWidget::ToCanvas(Vec2 screen) const {
    Canvas* c = canvas.get();
    return c ? c->ScreenToCanvas(screen, RenderWorld::Of(world()).screenSize()) : screen;
}

void TouchControllerJoystickWidget::PlaceVisuals() {
    if (auto* ring = joystick.get()) ring->anchoredPosition = first_touch_pos;
    if (auto* knob = joystick_knob.get()) knob->anchoredPosition = resulting_knob_pos;
}

void TouchControllerJoystickWidget::ProcessTouch(Vec2 touch_pos) {
    // Ring and knob both start under the finger, so a press alone moves nobody. They are placed
    // before the holder is shown, so it does not appear at its old position.
    first_touch_pos = resulting_knob_pos = ToCanvas(touch_pos);
    dir_mag = 0;
    PlaceVisuals();
    if (auto* walker = characterWidget.get()) {
        walker->AllowCharacterToMove(true);
        walker->SetMovementDirection(Vec2(0), 0);
    }
    if (auto* holder = joystick_visual_holder.get()) holder->SetActive(true);
}

void TouchControllerJoystickWidget::SetActiveFingerPos(Vec2 finger_pos) {
    Vec2 finger = ToCanvas(finger_pos);
    auto drag = home_rules::DragJoystick(first_touch_pos, finger, max_joystick_knob_range_radius);
    dir_mag = drag.deflection;
    if (auto* walker = characterWidget.get()) walker->SetMovementDirection(drag.direction, drag.deflection);
    // The centre returned by the drag is kept, so the next movement is measured from wherever the
    // ring is now.
    first_touch_pos = drag.ring_centre;
    resulting_knob_pos = finger;
    PlaceVisuals();
}

void TouchControllerJoystickWidget::ProcessTouchReleased(Vec2) {
    dir_mag = 0;
    if (auto* walker = characterWidget.get()) walker->AllowCharacterToMove(false);
    if (auto* holder = joystick_visual_holder.get()) holder->SetActive(false);
}

void TouchControllerJoystickWidget::SetControlsSensitivityViaPercentage(float percent) {
    max_joystick_knob_range_radius = home_rules::RingRadiusForSensitivity(percent);
}

// ---- the router

void TouchInteractionWidget_Joystick::Update() {
    if (!process_interaction) return;
    for (const lumette::Touch& t : Input::touches()) Dispatch({t.fingerId, KindOf(t.phase), t.position});
    if (auto* r = touchInteractionProcessorWidget.get()) r->DoUpdateStuff();
}

void TouchInteractionWidget_Joystick::Dispatch(const Touch& t) {
    // A finger that lands on a button (leaving the home) presses the button, not the joystick.
    if (t.phase == TouchPhaseKind::began && my_touch_id == -1 &&
        UIEventSystem::Of(world()).Raycast(t.position).button)
        return;
    auto* r = touchInteractionProcessorWidget.get();
    // A processor that is not interactable is only left out of the calls; the touch is still
    // routed and its position remembered.
    if (r && !r->INTERACTABLE) r = nullptr;
    switch (RouteTouch(my_touch_id, t.fingerId, t.phase)) {
        case TouchRouteAction::press:
            last_position_ = t.position;
            if (r) r->ProcessTouch(t.position);
            break;
        case TouchRouteAction::move:
            last_position_ = t.position;
            if (r) r->SetActiveFingerPos(t.position);
            break;
        case TouchRouteAction::release:
            if (r) r->ProcessTouchReleased(t.position);
            break;
        case TouchRouteAction::ignore:
            break;
    }
}

void TouchInteractionWidget_Joystick::Activate(bool activate) {
    // Read before the id is cleared. Switching off during a drag has to send the release itself,
    // from the last known position, or the walker would stay allowed to move and the joystick
    // would stay visible.
    bool held = my_touch_id != -1;
    process_interaction = activate;
    my_touch_id = -1;
    SetEnabled(activate);
    if (!activate && held)
        if (auto* r = touchInteractionProcessorWidget.get()) r->ProcessTouchReleased(last_position_);
}

}  // namespace lumette
