/*
 * Carries a runner from a take-off point to a landing point, as a timed flight along a curve or as
 * one full roll through a loop, then gives her back to the spline. A contact reaches
 * RunnerEntered, which picks the runner by tag and starts one of two routines. Both take her
 * movement over, pose her frame by frame while their token still holds, and finish in Land. The
 * flying runner, the token and the two body flags are shared with OnDisable, which can end a
 * flight early. A landing point meant to sit on a spline must be placed before the flight, as it
 * sets both goal and length.
 */
#include "game/track/JumpItemWidget.h"

#include <algorithm>

#include "engine/content/Registry.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/spline/Spline.h"
#include "game/character/CharacterStructureWidget.h"
#include "game/runners/BotControllerWidget.h"
#include "game/runners/CameraController.h"
#include "game/runners/CharacterBridge.h"
#include "game/runners/LumetteCharacterControllerWidget.h"
#include "game/shared/ReachedLedger.h"
#include "game/track/LayoutDataWidget.h"
#include "game/track/LayoutWidget.h"
#include "game/track/RunFeedback.h"
#include "game/track/RunnerContact.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(JumpItemWidget);

// Time grows with distance at 0.3 seconds a unit, except for the side flip, whose length is fixed.
// A crouched spin over 5 units lasts 1.5 seconds and plays "land" at 1.2.
JumpTiming JumpTimingFor(JumpType type, float distance, bool set_end_anim_state) {
    JumpTiming t;
    t.duration = distance * 0.3f;
    bool lands = true;
    switch (type) {
        case JumpType::crouched_spin:
            t.trigger = "jump";
            break;
        case JumpType::flip_side_jump:
            t.trigger = "side_air_jump";
            t.duration = JumpItemWidget::kSideFlipSeconds;
            break;
        case JumpType::left_run_on_wall:
            t.trigger = "left_run_on_wall";
            lands = false;
            break;
        case JumpType::slide:
            t.trigger = "slide";
            break;
        case JumpType::spiral_run:
            t.trigger = "jump";
            lands = false;
            break;
    }
    // A flight shorter than kLandBefore would give a negative time, so it is held at 0 and "land"
    // plays on the first frame. When an end state is to be set there is no "land", since
    // JumpRoutine sets that state itself at the end.
    if (lands && !set_end_anim_state) t.land_at = std::max(t.duration - JumpItemWidget::kLandBefore, 0.f);
    return t;
}

std::string JumpLedgerKey(JumpType type) {
    return "jump_" + EnumName(type);
}

void JumpItemWidget::Awake() {
    // A layout data widget assigned beforehand is kept; Land later reads the spline from it.
    if (!layoutDataWidget) layoutDataWidget = GetComponent<LayoutDataWidget>();
    if (!go_to_point)
        Log::Error(fmt("JumpItemWidget on {0}: no go_to_point; runners land where they take off", name()));
    // Across the whole road: whoever runs this lane takes the jump.
    if (TRIGGER_ON_CONTACT) EnsureTriggerBox(gameObject(), Vec3(2.6f, 2, 0.4f), Vec3(0, 1, 0));
}

void JumpItemWidget::Start() {
    if (!go_to_point)
        Log::Error(fmt("JumpItemWidget on {0}: no go_to_point; runners land where they take off", name()));
    StartRoutine(PlaceLaterRoutine());
}

Routine JumpItemWidget::PlaceLaterRoutine() {
    // The landing point is placed by then, and the lane copy exists with its own landing point.
    co_await WaitSeconds(0.25f);
    PlaceThingsAlongPath();
}

// The distance counts from the element on the main spline, but from the start on a separate
// destination spline. With a length of 200, an element at 50 and a forward distance of 20, that is
// 70 / 200 = 0.35 on the main spline and 20 / 200 = 0.1 on another.
void JumpItemWidget::PlaceLandingPoint(GameObject* main_spline, float element_distance) {
    if (!go_to_point || !position_go_to_pos_on_spline) return;
    GameObject* dest = destination_spline && destination_spline.get() != main_spline
                           ? destination_spline.get()
                           : main_spline;
    Spline* spline = dest ? dest->GetComponent<Spline>() : nullptr;
    if (!spline) return;
    // The floor keeps the divisions below from dividing by zero on a spline without length.
    double length = std::max(spline->CalculateLength(), 0.001);
    double at = dest == main_spline ? (element_distance + go_to_pos_forward_distance_on_main_spline) / length
                                    : go_to_pos_forward_distance_on_main_spline / length;
    SplineSample s = spline->Evaluate(std::clamp(at, 0.0, 1.0));
    go_to_point->SetPosition(s.position + s.right * go_to_pos_x_displacement_on_main_spline);
    go_to_point->SetRotation(s.rotation);
    // Land reads this percent back instead of projecting the landing point again.
    go_to_pos_percentage_on_main_spline = s.percent;
}

// Copies stand at p = 0, 0.1 and so on up to 0.9, so the first is at the take-off and none is on
// the landing point itself. The height uses the same curve and multiplier as the flight, plus
// thing_y_offset: a curve value of 0.5 with a multiplier of 2 and an offset of 1 puts a copy 2
// above the straight line.
void JumpItemWidget::PlaceThingsAlongPath() {
    if (placed_ || !thing_to_place_along_path || !go_to_point) return;
    // Set only after the checks above, so a call made while something is still unset doesn't use
    // up the single placing.
    placed_ = true;
    Vec3 from = TakeOffPoint().position(), to = go_to_point->position();
    Vec3 up = transform().rotation() * Vec3(0, 1, 0);
    for (int i = 0; i < kPathResolution; ++i) {
        float p = static_cast<float>(i) / kPathResolution;
        GameObject* copy = world().Instantiate(thing_to_place_along_path.get(), gameObject());
        copy->name = thing_to_place_along_path->name + std::to_string(i);
        copy->transform().SetPosition(from + (to - from) * p +
                                      up * (jump_curve.Evaluate(p) * jump_multiplier + thing_y_offset));
        copy->transform().SetRotation(transform().rotation());
        // A copy is switched on here, so the template itself may stay inactive in the scene.
        copy->SetActive(true);
    }
}

void JumpItemWidget::OnTriggerEnter(Collider& other) {
    if (TRIGGER_ON_CONTACT) RunnerEntered(ContactOf(other).tag);
}

void JumpItemWidget::RunnerEntered(const std::string& tag) {
    if (triggered_) return;  // only the first runner jumps; a second passes by
    CharacterControllerWidget* runner = nullptr;
    bool heroine = false;
    if (tag == "Player") {
        runner = LumetteCharacterControllerWidget::instance.get();
        heroine = true;
    } else if (tag == "Bot") {
        runner = BotControllerWidget::instance.get();
    }
    // An unknown tag or an absent runner leaves the item untriggered, so a later runner can still
    // use it.
    if (!runner) return;
    triggered_ = true;
    RunFeedback::Haptic("jump");
    if (heroine) ReachedLedger::Note(JumpLedgerKey(jumpType));
    // The spiral is the heroine's own stunt; the bot clears its copy with a plain jump.
    if (jumpType == JumpType::spiral_run && heroine)
        StartRoutine(SpiralRunRoutine(Ref<CharacterControllerWidget>(runner)));
    else
        StartRoutine(JumpRoutine(Ref<CharacterControllerWidget>(runner), heroine));
}

// Undoes only what this item's flags say it changed, so a second call does nothing. It finds the
// body through flying_ and therefore has to run before flying_ is cleared.
void JumpItemWidget::RestoreBody() {
    CharacterStructureWidget* c = flying_ ? flying_->characterStructureWidget.get() : nullptr;
    if (slideOn_ && c) c->upright_rotation.x = 0;
    if (colliderOff_ && c && c->main_collider) c->main_collider->SetEnabled(true);
    slideOn_ = colliderOff_ = false;
}

// Works out where on the spline she continues: a percent along it and a sideways place within her
// own lane. The token tells the runner which take-over is ending.
void JumpItemWidget::Land(CharacterControllerWidget& runner) {
    GameObject* spline = layoutDataWidget ? layoutDataWidget->external_spline_computer.get() : nullptr;
    if (!spline) {
        Log::Warning("layoutDataWidget.external_spline_computer == null");
        if (auto* layout = world().FindObjectOfType<LayoutWidget>()) spline = layout->splineComputer.get();
    }
    Spline* s = spline ? spline->GetComponent<Spline>() : nullptr;
    double percent = go_to_pos_percentage_on_main_spline;
    float x = 0;
    if (s && go_to_point) {
        // A landing point set by hand has no stored percent, so its nearest place on the spline is
        // looked up.
        if (!position_go_to_pos_on_spline) percent = s->Project(go_to_point->position());
        // Sideways from the spline where she lands, less her own lane's offset (the bot's copy lies left).
        SplineSample at = s->Evaluate(percent);
        // For a landing point 3 to the left and a runner whose lane offset is -3, x comes to -3 -
        // (-3) = 0, the middle of her own lane.
        x = glm::dot(go_to_point->position() - at.position, at.right) - runner.LaneOffset();
    }
    runner.HandBackMovement(token_, spline, percent, x);
    token_ = 0;
}

void JumpItemWidget::OnDisable() {
    // Switched off mid-flight: the runner is not left hanging without a movement of her own.
    if (flying_ && flying_->HoldsMovement(token_)) {
        RestoreBody();
        Land(*flying_);
    }
    flying_ = nullptr;
}

// Flies the runner on a straight line from where she is to the landing point and adds the curve's
// height on top. The body is changed for a slide or a wall run at the start and put back at the
// end or when her movement is lost.
Routine JumpItemWidget::JumpRoutine(Ref<CharacterControllerWidget> runner, bool play_sound) {
    if (!runner) co_return;
    if (play_sound) RunFeedback::Sound(jump_sound, 0.3f);
    CharacterStructureWidget* c = runner->characterStructureWidget.get();
    bool dismounted = false;
    if (UNMOUNT && c && c->active_mount) {
        c->UnMount();
        dismounted = true;
    }
    flying_ = runner;
    token_ = runner->TakeOverMovement();
    // The routine compares against its own copy, because Land resets token_ to 0 when OnDisable
    // ends the flight.
    const uint64_t token = token_;
    Vec3 start = runner->transform().position();
    Quat startRot = c ? c->transform().rotation() : runner->transform().rotation();
    Vec3 goal = go_to_point ? go_to_point->position() : start;
    // The length is measured from the take-off point, not from where she touched the trigger, so
    // the timing is the same wherever she came in.
    JumpTiming timing =
        JumpTimingFor(jumpType, glm::length(goal - TakeOffPoint().position()), set_end_anim_state);
    character_bridge::Trigger(c, timing.trigger);
    if (jumpType == JumpType::slide && c) {
        c->upright_rotation.x = -90;
        slideOn_ = true;
    }
    // The main collider is off for the whole wall run; colliderOff_ records it so that RestoreBody
    // turns it on again.
    if (jumpType == JumpType::left_run_on_wall && c && c->main_collider) {
        c->main_collider->SetEnabled(false);
        colliderOff_ = true;
    }
    const double begin = world().time().time;
    bool landed = false;
    while (true) {
        // Someone else took her over meanwhile (the finish, a skipped level): nothing more to do here.
        if (!runner || !runner->HoldsMovement(token)) {
            RestoreBody();
            co_return;
        }
        runner->SetMaxMoveBlend();
        float elapsed = static_cast<float>(world().time().time - begin);
        // A flight without duration counts as finished at once, which also avoids dividing by
        // zero.
        float t = timing.duration > 0 ? elapsed / timing.duration : 1;
        float k = math::Clamp01(t);
        // Read anew each frame, so a landing point that moves during the flight is still met.
        if (go_to_point) goal = go_to_point->position();
        Vec3 p = start + (goal - start) * k;
        if (jumpType == JumpType::left_run_on_wall) {
            // Up the wall at once, then along it: the sideways place is reached first.
            float side = math::Clamp01(elapsed / kWallStepSeconds);
            Vec3 across = (go_to_point ? go_to_point->rotation() : startRot) * Vec3(1, 0, 0);
            float gap = glm::dot(goal - start, across);
            // The sideways part of the straight line is taken out and replaced by a quicker one,
            // leaving the forward part alone. With a gap of 2, she is 1 across after 0.05 seconds
            // and the full 2 after 0.1.
            p = p - across * glm::dot(p - start, across) + across * (gap * side);
        }
        p += (transform().rotation() * Vec3(0, 1, 0)) * (jump_curve.Evaluate(k) * jump_multiplier);
        Quat rot = glm::slerp(startRot, go_to_point ? go_to_point->rotation() : startRot, k);
        runner->SetPositionInFlight(p, rot);
        if (!landed && timing.land_at && elapsed >= *timing.land_at) {
            character_bridge::Trigger(c, "land");
            landed = true;
        }
        // Tested after the pose is set, so the last pass has k = 1 and puts her at the end of the
        // path before Land runs.
        if (t >= 1) break;
        co_await NextFrame();
    }
    // Has to come before flying_ is cleared below, or the body could not be found.
    RestoreBody();
    if (c) {
        // A configured end state wins; walk is set only for a runner who was taken off her mount
        // here.
        if (set_end_anim_state)
            c->SetAnimatorState(end_animation_state);
        else if (dismounted)
            c->SetAnimatorState(CharacterMovementState::walk);
    }
    Land(*runner);
    flying_ = nullptr;
}

// Brings the runner in a straight line to the take-off point at her running speed, so the loop
// starts from a known place: 2 units at speed 8 take 0.25 seconds. It also returns when her
// movement is lost, so the caller must check the token again.
Routine JumpItemWidget::EnterSpiralRoutine(CharacterControllerWidget& runner, float speed) {
    Ref<CharacterControllerWidget> keep(&runner);
    Vec3 from = runner.transform().position();
    Quat fromRot = runner.characterStructureWidget ? runner.characterStructureWidget->transform().rotation()
                                                   : runner.transform().rotation();
    Transform& start = TakeOffPoint();
    float duration = glm::length(start.position() - from) / std::max(speed, 0.01f);
    const double begin = world().time().time;
    while (keep && keep->HoldsMovement(token_)) {
        float t = duration > 0 ? static_cast<float>(world().time().time - begin) / duration : 1;
        float k = math::Clamp01(t);
        keep->SetMaxMoveBlend();
        keep->SetPositionInFlight(from + (start.position() - from) * k,
                                  glm::slerp(fromRot, start.rotation(), k));
        if (t >= 1) break;
        co_await NextFrame();
    }
}

// Leads her to the take-off point first, then moves her forward at an even pace while she rolls
// once around the road's direction. Her place across and up comes from target_ref_point, her place
// along from the clock.
Routine JumpItemWidget::SpiralRunRoutine(Ref<CharacterControllerWidget> runner) {
    if (!runner) co_return;
    RunFeedback::Sound(jump_sound, 0.3f);
    flying_ = runner;
    token_ = runner->TakeOverMovement();
    const uint64_t token = token_;
    float speed = runner->RunSpeed();
    co_await EnterSpiralRoutine(*runner, speed);
    if (!runner || !runner->HoldsMovement(token)) co_return;
    // The loop's camera keeps the height she went in at until the loop ends, however it ends.
    struct LoopCamera {
        Ref<CameraController> rig;
        ~LoopCamera() {
            if (rig) rig->ReleaseFollowHeight();
        }
    } loopCamera{CameraController::instance};
    if (loopCamera.rig) {
        loopCamera.rig->HoldFollowHeight(loopCamera.rig->transform().position().y);
        ReachedLedger::Note("jump_loop_camera");
    }
    // The loop is worked out in the item's own space, so it stands along the road however the road turns.
    Transform& item = transform();
    Quat frame = item.rotation();
    Quat toLocal = glm::inverse(frame);
    Vec3 start = toLocal * (TakeOffPoint().position() - item.position());
    Vec3 goal = go_to_point ? toLocal * (go_to_point->position() - item.position()) : start;
    // The factor makes the loop a third faster than her run: 12 units at speed 8 take 1.125
    // seconds instead of 1.5.
    float duration = glm::length(goal - start) / std::max(speed, 0.01f) * 0.75f;
    const double begin = world().time().time;
    while (runner && runner->HoldsMovement(token)) {
        float t = duration > 0 ? static_cast<float>(world().time().time - begin) / duration : 1;
        float k = math::Clamp01(t);
        runner->SetMaxMoveBlend();
        // One full turn over the loop: a quarter of the way through, the roll is -90 degrees.
        Quat roll = glm::angleAxis(glm::radians(-360.f * k), Vec3(0, 0, 1));
        // The axis turns before the reference point is read below, so a point attached under it is
        // read at this frame's angle.
        if (rotation_axis) rotation_axis->localRotation = roll;
        Vec3 ref = target_ref_point ? toLocal * (target_ref_point->position() - item.position()) : start;
        // Only z runs from start to goal; without a reference point x and y stay at the
        // take-off's.
        Vec3 local(ref.x, ref.y, start.z + (goal.z - start.z) * k);
        runner->SetPositionInFlight(item.position() + frame * local, frame * roll);
        if (t >= 1) break;
        co_await NextFrame();
    }
    // Whoever took her over now moves her, so there is no Land here.
    if (!runner || !runner->HoldsMovement(token)) co_return;
    // A full turn ends where it began, so resetting the axis causes no visible jump.
    if (rotation_axis) rotation_axis->localRotation = Quat(1, 0, 0, 0);
    Land(*runner);
    flying_ = nullptr;
}

}  // namespace lumette
