/*
 * Takes the heroine off the track onto a second spline and later sets her down further along.
 * Activate pushes the layout to make room, claims her movement and starts MoveRoutine, which flies
 * her to the road and hands movement back there. PlayerReachedTheEndTriggered claims it again,
 * works out the landing percent and starts JumpDownRoutine. Each claim gives a token, kept in
 * token_; a flight copies it at its start and gives up once the runner no longer honours it.
 * activated_ and ended_ let each half run once, the end only after the start.
 */
#include "game/mounts/UnicornRideWidget.h"

#include <algorithm>

#include "engine/content/Registry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/spline/Spline.h"
#include "game/character/CharacterStructureWidget.h"
#include "game/levels/LevelInstanceManager.h"
#include "game/runners/CharacterBridge.h"
#include "game/runners/LumetteCharacterControllerWidget.h"
#include "game/shared/ReachedLedger.h"
#include "game/track/GateWidget.h"
#include "game/track/LayoutDataWidget.h"
#include "game/track/LayoutWidget.h"
#include "game/track/RunFeedback.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(UnicornRideWidget);
LUMETTE_REGISTER_METHOD(UnicornRideWidget, Activate);
LUMETTE_REGISTER_METHOD(UnicornRideWidget, PlayerReachedTheEndTriggered);

// With an extension of 25 and a runway of 25, the elements move by 50 and the mark by 45.
UnicornPush UnicornPushFor(float drop_off_extension, float length_of_runway) {
    float push = drop_off_extension + length_of_runway;
    return {push, push - 5};
}

double UnicornLandingPercent(float drop_off_extension, float length_of_runway, float mark_distance,
                             float track_length) {
    // No usable length means the end of the track, and spares the division below.
    if (track_length <= 0) return 1;
    // The mark's own distance plus the push UnicornPushFor gives it. With 25, 25 and a mark at 30
    // on a track of 300, that is 75 / 300 = 0.25. The clamp holds a mark beyond the track at its
    // end.
    return std::clamp((drop_off_extension + length_of_runway + mark_distance - 5) / track_length, 0.f, 1.f);
}

LayoutWidget* UnicornRideWidget::MainLayout() const {
    // The level's own layout comes first; the search through the world serves a scene without a
    // level manager or one whose layout is not set.
    if (auto* level = LevelInstanceManager::instance.get(); level && level->main_layout_widget)
        return level->main_layout_widget.get();
    return world().FindObjectOfType<LayoutWidget>();
}

GameObject* UnicornRideWidget::LandingSpline() const {
    if (DROP_PLAYER_TO_SPLINE) return DROP_PLAYER_TO_SPLINE.get();
    LayoutWidget* layout = MainLayout();
    return layout ? layout->splineComputer.get() : nullptr;
}

void UnicornRideWidget::Activate() {
    if (activated_) return;
    auto* runner = LumetteCharacterControllerWidget::instance.get();
    Spline* road = splineComputer ? splineComputer->GetComponent<Spline>() : nullptr;
    // Checked before anything is changed, so a refused start leaves the track as it was and
    // Activate can be called again.
    if (!runner || !road || road->PointCount() < 2) {
        Log::Warning(name() + ": the unicorn ride has no rainbow road or no heroine; it does not start");
        return;
    }
    activated_ = true;
    riding_ = true;
    ReachedLedger::Note("unicorn_ride");
    if (LayoutWidget* layout = MainLayout())
        layout->OffsetPositionAdjustableWidgets(UnicornPushFor(kDropOffExtension, length_of_runway).elements);
    if (auto* bridge = rainbow_bridge_renderer.get()) {
        bridge->sortingOrder = transparent_bridge_sorting_order;
        // The bridge and whatever holds it within the station come on together.
        for (GameObject* g = bridge->gameObject(); g && g != gameObject(); g = g->parent())
            g->SetActive(true);
        bridge->SetEnabled(true);
    }
    if (internal_gate_widget) runner->GateCollected(*internal_gate_widget);
    // The claim must come before StartRoutine, since MoveRoutine copies token_ when it begins.
    token_ = runner->TakeOverMovement();
    // The floor keeps the division below from dividing by zero. On a road 50 long she starts at
    // 0.25 / 50 = 0.005.
    double length = std::max(road->CalculateLength(), 0.001);
    start_percent_ = kStartOnRoad / length;
    StartRoutine(MoveRoutine(road->EvaluatePosition(start_percent_), splineComputer, start_percent_));
    if (auto* coins = money_pattern_layout_widget.get()) coins->SetActive(true);
    // Each thing moves along its own forward axis, relative to where it stands, so a second run
    // would move it again; activated_ prevents that.
    for (auto& thing : things_to_move_along_forward_axis)
        if (thing) thing->SetPosition(thing->position() + thing->forward() * length_of_runway);
    ACTIVATED_EVENT.Invoke();
    for (auto& thing : things_to_scale_to_unit)
        if (thing) StartRoutine(ScaleUpRoutine(thing));
    Log::Info("Unicorn ride activated");
}

Routine UnicornRideWidget::ScaleUpRoutine(Ref<Transform> thing) {
    Vec3 from = thing->localScale;
    // Time is added after each wait, so the first pass runs at t = 0, and the clamp ends the last
    // pass on scale 1 even when a long frame overshoots.
    for (float elapsed = 0;; elapsed += world().time().deltaTime) {
        // The object may have been destroyed while the routine waited.
        if (!thing) co_return;
        float t = std::clamp(elapsed / kScaleUpSeconds, 0.f, 1.f);
        thing->localScale = from + (Vec3(1) - from) * t;
        if (t >= 1) break;
        co_await NextFrame();
    }
}

Routine UnicornRideWidget::MoveRoutine(Vec3 target_pos, Ref<GameObject> target_spline,
                                       double target_percent) {
    Ref<LumetteCharacterControllerWidget> runner(LumetteCharacterControllerWidget::instance.get());
    if (!runner) co_return;
    // token_ is overwritten when the jump down claims her, so the climb compares against its own
    // copy and cannot carry on under the newer claim.
    const uint64_t token = token_;
    Vec3 from = runner->transform().position();
    // The body's rotation is read once and held through the climb; the runner's own serves when
    // there is no body.
    Quat keep = runner->characterStructureWidget ? runner->characterStructureWidget->transform().rotation()
                                                 : runner->transform().rotation();
    for (float elapsed = 0;; elapsed += world().time().deltaTime) {
        if (!runner || !runner->HoldsMovement(token)) co_return;  // the finish or a restart took her
        float t = std::clamp(elapsed / kClimbSeconds, 0.f, 1.f);
        runner->SetMaxMoveBlend();
        runner->SetPositionInFlight(from + (target_pos - from) * t, keep);
        if (t >= 1) break;
        co_await NextFrame();
    }
    // On the road she runs at her own pace; the steering waits a frame so the hand-over is not swerved.
    runner->SetAllowedToMove(false);
    // This percent is the one target_pos was evaluated from, so she goes on from the spot where
    // the climb ended.
    runner->HandBackMovement(token, target_spline.get(), target_percent, 0);
    co_await NextFrame();
    // Checked again because she may be gone after the frame's wait.
    if (runner) runner->SetAllowedToMove(true);
}

void UnicornRideWidget::PlayerReachedTheEndTriggered() {
    auto* runner = LumetteCharacterControllerWidget::instance.get();
    if (!activated_ || ended_ || !runner) return;
    ended_ = true;
    // A fresh claim makes the climb's token stale, so a climb still under way stops at its next
    // check.
    token_ = runner->TakeOverMovement();
    if (CharacterStructureWidget* c = runner->characterStructureWidget.get()) {
        if (c->active_mount) c->UnMount();
        c->SetAnimatorState(CharacterMovementState::walk);
    }
    GameObject* spline = LandingSpline();
    Spline* track = spline ? spline->GetComponent<Spline>() : nullptr;
    float mark = DROP_PLAYER_TO_LAYOUT_DATA_POINT
                     ? DROP_PLAYER_TO_LAYOUT_DATA_POINT->distance_from_start_on_external_spline
                     : 0;
    // Without a track the length is 0 and the percent becomes 1; the landing position then falls
    // back to the mark, or to where she already stands.
    float length = track ? static_cast<float>(track->CalculateLength()) : 0;
    double percent = UnicornLandingPercent(kDropOffExtension, length_of_runway, mark, length);
    // She lands on the mark itself, where she runs on: a landing short of it would pop her forward.
    Vec3 to =
        track ? track->EvaluatePosition(percent)
              : (DROP_PLAYER_TO_LAYOUT_DATA_POINT ? DROP_PLAYER_TO_LAYOUT_DATA_POINT->transform().position()
                                                  : runner->transform().position());
    StartRoutine(JumpDownRoutine(to, percent, true, kJumpHeight, kJumpSeconds, true));
}

// Flies her along a straight line to the landing point with the jump curve's height added on top,
// then hands her back to the track. It stops without a hand-over if she is destroyed or another
// claim takes her.
Routine UnicornRideWidget::JumpDownRoutine(Vec3 go_to_pos, double target_percent,
                                           bool requires_landing_animation, float jump_multiplier,
                                           float duration, bool perform_unmount_process) {
    Ref<LumetteCharacterControllerWidget> runner(LumetteCharacterControllerWidget::instance.get());
    if (!runner) co_return;
    const uint64_t token = token_;
    CharacterStructureWidget* c = runner->characterStructureWidget.get();
    Ref<CharacterStructureWidget> body(c);
    character_bridge::Trigger(c, "jump");
    RunFeedback::Sound("jump_sound", 0.3f);
    Vec3 from = runner->transform().position();
    Quat keep = c ? c->transform().rotation() : runner->transform().rotation();
    Vec3 bodyFrom = c ? c->transform().localPosition : Vec3(0);
    bool landed = false;
    for (float elapsed = 0;; elapsed += world().time().deltaTime) {
        if (!runner || !runner->HoldsMovement(token)) co_return;
        runner->SetMaxMoveBlend();
        // A duration of zero or less lands her on the first pass instead of dividing by it.
        float t = duration > 0 ? elapsed / duration : 1;
        float k = std::clamp(t, 0.f, 1.f);
        // At half time she is midway along the line; a curve value of 0.5 with a multiplier of 10
        // lifts her 5 above it.
        Vec3 p = from + (go_to_pos - from) * k + Vec3(0, jump_down_curve.Evaluate(t) * jump_multiplier, 0);
        runner->SetPositionInFlight(p, keep);
        // The body settles back into her runner as she falls (its turn is the flight's own).
        if (perform_unmount_process && body) body->transform().localPosition = bodyFrom * (1 - k);
        // For a jump of 2 seconds the landing animation starts at 1.7, so it is under way at
        // touchdown; landed keeps it to one trigger.
        if (requires_landing_animation && !landed && elapsed >= duration - kLandBefore) {
            character_bridge::Trigger(body.get(), "land");
            landed = true;
        }
        if (t >= 1) break;
        co_await NextFrame();
    }
    // riding_ has been true since Activate, so the jump still counts as part of the ride up to
    // this point.
    riding_ = false;
    if (body) body->SetAnimatorState(CharacterMovementState::walk);
    ReachedLedger::Note("unicorn_jump_down");
    runner->SetAllowedToMove(false);
    // The percent was worked out on the spline LandingSpline gave, so the hand-over has to name
    // that same spline.
    runner->HandBackMovement(token, LandingSpline(), target_percent, 0);
    co_await NextFrame();
    if (runner) runner->SetAllowedToMove(true);
}

}  // namespace lumette
