/*
 * Moves the heroine along the track and handles what she meets there. Touch input gathers a
 * sideways drag; once a frame the movement routine turns it and her speed into a distance along
 * the path and an offset from its middle, places the detached pure_point there and eases her
 * toward it, while camera_follow_point follows the middle. The level must be applied before she is
 * placed and run, since that sets her speed and spline. The rest answers pickups, gates and key
 * items with looks, sounds, bubbles and coins, and switches off harmful obstacles while a shield
 * is active.
 */
#include "game/runners/LumetteCharacterControllerWidget.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Registry.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/spline/Spline.h"
#include "game/character/CharacterStructureWidget.h"
#include "game/keyitems/KeyItemCollectableWidget.h"
#include "game/keyitems/KeyItemWidget.h"
#include "game/mounts/MountPartsItemWidget.h"
#include "game/mounts/MountWidget.h"
#include "game/runners/CameraController.h"
#include "game/runners/CharacterBridge.h"
#include "game/runners/RunCoins.h"
#include "game/shared/CharacterStructureBuildData_SO.h"
#include "game/shared/ReachedLedger.h"
#include "game/shared/TrackLevel.h"
#include "game/track/ChoiceMetaDataWidget.h"
#include "game/track/DetectionInfo.h"
#include "game/track/GateWidget.h"
#include "game/track/LayoutWidget.h"
#include "game/track/PartsItemWidget.h"
#include "game/track/RunFeedback.h"
#include "game/track/RunnerContact.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(LumetteCharacterControllerWidget);

Ref<LumetteCharacterControllerWidget> LumetteCharacterControllerWidget::instance;

namespace {
// The point is taken out of any hierarchy: under the runner it would move along with her while she
// is being drawn toward it.
Transform* DetachedPoint(World& world, Ref<Transform>& point, const std::string& name, const Vec3& at) {
    if (!point) point = &world.CreateGameObject(name)->transform();
    point->gameObject()->SetParent(nullptr, true);
    point->SetPosition(at);
    return point.get();
}
}  // namespace

void LumetteCharacterControllerWidget::Awake() {
    // A runner given no character takes the one under it, or dresses its "Body" child as one.
    if (!characterStructureWidget)
        characterStructureWidget = GetComponentInChildren<CharacterStructureWidget>(true);
    if (!characterStructureWidget) {
        GameObject* body = gameObject()->Find("Body");
        characterStructureWidget = (body ? body : gameObject())->AddComponent<CharacterStructureWidget>();
    }
    if (IS_MAIN_CHARACTER && !instance) {
        instance = this;
        Log::Info("LumetteCharacterControllerWidget MADE instance");
    }
}

void LumetteCharacterControllerWidget::Start() {
    // The body that meets the track comes with the run: an idle, disabled runner touches nothing.
    if (IS_MAIN_CHARACTER && characterStructureWidget)
        EnsureRunnerBody(characterStructureWidget->gameObject(), "Player");
    DetachedPoint(world(), pure_point, "pure_point", transform().position());
    DetachedPoint(world(), camera_follow_point, "camera_follow_point", transform().position());
    if (camera_follow_point) camera_follow_point->SetRotation(transform().rotation());
    if (!layout_) layout_ = world().FindObjectOfType<LayoutWidget>();
    if (auto* cam = CameraController::instance.get()) {
        cam->X_TARGET = camera_follow_point;
        float a = cam->ScreenDistance(Vec3(-1, 0, 0), Vec3(1, 0, 0));
        Log::Info(fmt("{0} , {1}", 2, a));
        // The two points measured lie 2 world units apart, so 2 / a is world units per screen
        // unit, and the last factor doubles it. With a = 400 the sensitivity is 0.01. A distance
        // of zero keeps the old value instead of dividing by it.
        if (a > 0) screen_to_world_sensitivity = 2 / a * 2;
    }
    ApplyLevel();
}

// Start applies the level as well, so that may happen twice. ApplyLevel has to precede
// PlaceAtTrackStart, which reads the spline it sets.
void LumetteCharacterControllerWidget::LevelReady(LayoutWidget* layout) {
    layout_ = layout;
    ApplyLevel();
    PlaceAtTrackStart();
}

void LumetteCharacterControllerWidget::ApplyLevel() {
    const auto& level = TrackLevel::Get();
    movement_speed = level.game_start_speed;
    animation_speed_blend_target = level.walk_start ? 0.5f : 1.f;
    characterStructureBuildData_SO = level.starting;
    if (auto* layout = layout_.get()) splineComputer = layout->splineComputer;
    character_bridge::SetUp(characterStructureWidget.get(), characterStructureBuildData_SO, level.catalogue);
    if (level.game_mode != TrackLevelFacts::Mode::dress_your_pet)
        if (auto* c = characterStructureWidget.get()) c->SetUpMountsVisuals();
}

TrackPath LumetteCharacterControllerWidget::Path() const {
    Spline* spline = splineComputer ? splineComputer->GetComponent<Spline>() : nullptr;
    const Transform* origin = layout_ ? &layout_->transform() : nullptr;
    return TrackPath(spline, origin);
}

// The layout's own spline is measured by the laid track, which can be longer; another spline, such
// as one passed to MoveCharacterAlongSpline, counts by its own length.
float LumetteCharacterControllerWidget::PathLength() const {
    auto* layout = layout_.get();
    if (layout && splineComputer == layout->splineComputer) return layout->TrackLength();
    return Path().SplineLength();
}

// Resets her progress as well as her place, so the next routine starts from distance 0. The camera
// point is set outright and not eased, or it would drift in from where it last stood.
void LumetteCharacterControllerWidget::PlaceAtTrackStart() {
    if (!layout_ && !splineComputer) return;
    distance_ = 0;
    pos_percentage = 0;
    calc_local_x = 0;
    TrackPose start = Path().PoseAt(0);
    SetPositionManually(start.position, start.rotation);
    if (camera_follow_point) {
        camera_follow_point->SetPosition(start.position);
        camera_follow_point->SetRotation(start.rotation);
    }
    if (pure_point) pure_point->SetRotation(start.rotation);
}

void LumetteCharacterControllerWidget::PlaceBody(const Vec3& position, const Quat& rotation) {
    if (auto* c = characterStructureWidget.get()) c->transform().SetRotation(rotation);
    transform().SetPosition(position);
    // A placement, not a run: the body must not sweep through what lies between.
    if (auto* c = characterStructureWidget.get())
        if (auto* body = c->GetComponent<Rigidbody>()) body->Teleport(body->position());
}

void LumetteCharacterControllerWidget::ProcessTouch(const Vec3& position) {
    // Both start at the touch, so the first move is measured from here and not from where the last
    // finger was lifted.
    touch_start_pos = last_known_pos = position;
    allowed_to_move = true;
    SetMoveBlend(animation_speed_blend_target, 1);
}

void LumetteCharacterControllerWidget::SetActiveFingerPos(const Vec3& position) {
    // Several moves in one frame add up; the step consumes the total. While a jump or a station moves
    // her nothing consumes it: a drag then must not throw her sideways when she lands.
    if (!movementTakenOver()) x_touch_delta += position.x - last_known_pos.x;
    // Updated during a take-over too, so a drag made in flight is not counted in the first move
    // after it. In normal running, moves from x 100 to 104 and on to 110 within one frame add 4
    // and 6, a total of 10.
    last_known_pos = position;
    allowed_to_move = true;
}

void LumetteCharacterControllerWidget::ProcessTouchReleased(const Vec3&) {
    // A drag not yet consumed is dropped with the finger, so it cannot push her sideways at the
    // next step.
    x_touch_delta = 0;
    allowed_to_move = false;
    SetMoveBlend(0, 0);
}

void LumetteCharacterControllerWidget::StartMoving() {
    allowed_to_move = true;
    SetMoveBlend(animation_speed_blend_target, 1);
}

void LumetteCharacterControllerWidget::StopMoving() {
    allowed_to_move = false;
    SetMoveBlend(0, 0);
}

void LumetteCharacterControllerWidget::EnableCharacterMovementControls() {
    PLAYER_CONTROLLED_MOVEMENT_ALLOWED = true;
    if (auto* router = TouchInteractionWidget::instance.get()) router->Activate(true);
}

void LumetteCharacterControllerWidget::DisableCharacterMovementControls() {
    allowed_to_move = false;
    SetMoveBlend(0, 0);
    if (auto* router = TouchInteractionWidget::instance.get()) router->Activate(false);
    PLAYER_CONTROLLED_MOVEMENT_ALLOWED = false;
}

// Stops the previous blend first; two at once would write different values to the same fields in
// each frame.
void LumetteCharacterControllerWidget::SetMoveBlend(float blend, float end_speed) {
    StopRoutine(blendRoutine_);
    blendRoutine_ = StartRoutine(AnimateMoveBlendRoutine(blend, end_speed));
}

Routine LumetteCharacterControllerWidget::AnimateMoveBlendRoutine(float target_val, float end_speed) {
    const float duration = 0.25f;
    double start = world().time().time;
    // Starts from the current values, so a blend cut short goes on without a jump. Going from 1 to
    // 0, 0.125 s of the 0.25 s gives t = 0.5 and a blend of 0.5.
    float startBlend = ACTIVE_MOVE_BLEND, startSpeed = ACTIVE_control_speed_blend;
    while (true) {
        float t = math::Clamp01(static_cast<float>((world().time().time - start) / duration));
        ACTIVE_MOVE_BLEND = math::Lerp(startBlend, target_val, t);
        ACTIVE_control_speed_blend = math::Lerp(startSpeed, end_speed, t);
        character_bridge::SetMoveBlend(characterStructureWidget.get(), ACTIVE_MOVE_BLEND);
        if (t >= 1) break;
        co_await NextFrame();
    }
}

// pure_point moves with her because free running adds its next step to that point; left behind, it
// would pull her back. distance_ is not changed here, so a spline routine still goes by its own
// progress.
void LumetteCharacterControllerWidget::SetPositionManually(const Vec3& position, const Quat& rotation) {
    PlaceBody(position, rotation);
    if (pure_point) pure_point->SetPosition(position);
}

// She is put in place at once, while the camera point closes only a fraction of the gap on each
// call and so smooths the flight.
void LumetteCharacterControllerWidget::SetPositionInFlight(const Vec3& position, const Quat& rotation) {
    SetPositionManually(position, rotation);
    if (!camera_follow_point) return;
    Vec3 cf = camera_follow_point->position();
    camera_follow_point->SetPosition(cf +
                                     (position - cf) * FollowFraction(world().time().deltaTime, smooth_time));
}

void LumetteCharacterControllerWidget::MoveCharacterAlongSpline(GameObject* spline,
                                                                double starting_percentage,
                                                                float x_distance) {
    Log::Info(fmt("MoveCharacterAlongSpline: start:{0} , x:{1}", starting_percentage, x_distance));
    calc_local_x = x_distance;
    x_touch_delta = 0;
    splineComputer = spline;
    // A percent of that spline; her distance runs on past its end when the track is laid longer.
    float splineLength = Path().SplineLength();
    float length = PathLength();
    double p = std::clamp(starting_percentage, 0.0, 1.0);
    // With a spline of 80 on a track of 100, a start of 0.5 gives distance 40 and pos_percentage
    // 0.4: the argument is a share of the spline, the field a share of the whole track.
    distance_ = static_cast<float>(p * (splineLength > 0 ? splineLength : length));
    pos_percentage = length > 0 ? distance_ / length : p;
    SetMovementRoutine(MoveCharacterAlongSplineRoutine());
}

RunnerState LumetteCharacterControllerWidget::SteerState() const {
    RunnerState s;
    s.allowed_to_move = allowed_to_move;
    s.player_control_allowed = PLAYER_CONTROLLED_MOVEMENT_ALLOWED;
    s.last_known_x = last_known_pos.x;
    s.x_touch_delta = x_touch_delta;
    s.calc_local_x = calc_local_x;
    return s;
}

SteerParams LumetteCharacterControllerWidget::Steering() const {
    return {screen_to_world_sensitivity, controls_horizontal_dir, nerf_hor_move_speed, x_lower_limit,
            x_upper_limit};
}

// Takes the whole gathered drag at once: the sideways result goes back to calc_local_x, the drag
// is cleared so it cannot count twice, and the caller must apply step.forward itself.
RunnerStepResult LumetteCharacterControllerWidget::ConsumeStep(float dt) {
    RunnerStepResult step =
        StepRunner(SteerState(), Steering(), GetMovementSpeed(), ACTIVE_control_speed_blend, dt);
    calc_local_x = step.state.calc_local_x;
    x_touch_delta = 0;
    return step;
}

// Closes the same fraction of the gap in position and in turning, so she trails the target a
// little and sudden sideways steps are rounded off.
void LumetteCharacterControllerWidget::MoveAndTurnToward(const Vec3& target, float dt) {
    Vec3 from = transform().position();
    Vec3 dir = target - from;
    float f = FollowFraction(dt, smooth_time);
    transform().SetPosition(from + dir * f);
    if (auto* c = characterStructureWidget.get()) {
        // A direction of almost no length is skipped, since normalising it would give no usable
        // rotation; she then keeps the way she faces.
        if (glm::length(dir) >= 0.00001f) {
            Quat look = math::LookRotation(glm::normalize(dir), up_vector);
            c->transform().SetRotation(glm::slerp(c->transform().rotation(), look, f));
        }
    }
}

Routine LumetteCharacterControllerWidget::MoveCharacterAlongSplineRoutine() {
    // Without a track she runs freely along her forward direction.
    if (!layout_ && !(splineComputer && splineComputer->GetComponent<Spline>())) {
        co_await AutoMovementRoutine();
        co_return;
    }
    if (auto* cam = CameraController::instance.get()) cam->X_TARGET = camera_follow_point;
    while (true) {
        float dt = world().time().deltaTime;
        if (CanIMove() && pure_point) {
            RunnerStepResult step = ConsumeStep(dt);
            float length = PathLength();
            distance_ += step.forward;
            // Progress stops at the end of the track: at 99.5 of 100 a step of 0.8 gives 100, not
            // 100.3. The routine itself goes on there until it is stopped or replaced.
            if (length > 0) distance_ = std::min(distance_, length);
            pos_percentage = length > 0 ? distance_ / length : 0;
            TrackPose pose = Path().PoseAt(distance_);
            if (camera_follow_point) {
                Vec3 cf = camera_follow_point->position();
                // The camera point follows the middle of the track, without calc_local_x, so
                // steering does not pull it to the side.
                camera_follow_point->SetPosition(cf + (pose.position - cf) * FollowFraction(dt, smooth_time));
                camera_follow_point->SetRotation(pose.rotation);
            }
            pure_point->SetPosition(pose.Offset(calc_local_x));
            pure_point->SetRotation(pose.rotation);
            MoveAndTurnToward(pure_point->position(), dt);
        }
        co_await NextFrame();
    }
}

// The free run has no path to ask: each step adds to the last pure_point, while x is overwritten
// with calc_local_x, so her sideways place is world x and the middle is x = 0. With calc_local_x
// at 1.5 the camera point still heads for 0.
Routine LumetteCharacterControllerWidget::AutoMovementRoutine() {
    if (auto* cam = CameraController::instance.get()) cam->X_TARGET = camera_follow_point;
    while (true) {
        float dt = world().time().deltaTime;
        if (CanIMove() && pure_point) {
            RunnerStepResult step = ConsumeStep(dt);
            Vec3 p = pure_point->position() + pure_pos_addition + move_forward * step.forward;
            p.x = calc_local_x;
            pure_point->SetPosition(p);
            if (camera_follow_point) {
                Vec3 centre(0, p.y, p.z);
                Vec3 cf = camera_follow_point->position();
                camera_follow_point->SetPosition(cf + (centre - cf) * FollowFraction(dt, smooth_time));
            }
            MoveAndTurnToward(p, dt);
        }
        co_await NextFrame();
    }
}

bool LumetteCharacterControllerWidget::CanIIndicateCollectionStatus() {
    return TrackLevel::CanIndicateCollectionStatus();
}

void LumetteCharacterControllerWidget::IndicateCollectionStatus(bool IS_GOOD, bool play_sound) {
    Color c = IS_GOOD ? Color(0, 1, 0, 1) : Color(1, 0, 0, 1);
    character_bridge::Flash(characterStructureWidget.get(), c);
    if (play_sound) RunFeedback::Sound(IS_GOOD ? "positive_gate_sound" : "negative_gate_sound", 0.3f);
}

void LumetteCharacterControllerWidget::ShowBubble(const std::string& text) {
    Vec3 world = transform().position() + Vec3(0, 1.5f, 0);
    Vec3 screen = CameraController::instance ? CameraController::instance->WorldToScreen(world) : world;
    RunFeedback::Bubble(text, screen);
}

// Read anew on each step, so mounting or dismounting changes her speed at once. An active mount
// that is not a MountWidget leaves her own speed in force.
float LumetteCharacterControllerWidget::GetMovementSpeed() const {
    if (auto* c = characterStructureWidget.get(); c && c->active_mount)
        if (auto* mount = dynamic_cast<MountWidget*>(c->active_mount.get())) return mount->move_speed;
    return movement_speed;
}

void LumetteCharacterControllerWidget::MountPartsItemWidgetCollected(MountPartsItemWidget& item) {
    RunFeedback::Haptic("pickup");
    auto* c = characterStructureWidget.get();
    auto* mount = c ? dynamic_cast<MountWidget*>(c->active_mount.get()) : nullptr;
    if (!mount) return;
    mount->MountPartsItemWidgetCollected(item);
    ReachedLedger::Note("mount_part_worn");
}

// Good or bad, the piece flies to her and is applied on landing. Bubble and coins need both a
// level that shows judgements and a good item.
void LumetteCharacterControllerWidget::PartsItemWidgetCollected(PartsItemWidget& item) {
    RunFeedback::Haptic("pickup");
    if (!CanIIndicateCollectionStatus()) {
        RunFeedback::Sound("neutral_sound");
    } else if (item.IS_GOOD) {
        RunFeedback::Sound("positive_sound");
        ShowBubble(kPlusTenText);
        RunCoins::Add(kGoodChoiceCoins);
    } else {
        RunFeedback::Sound("negative_sound");
    }
    StartRoutine(CollectFlightRoutine(Ref<PartsItemWidget>(&item)));
}

Routine LumetteCharacterControllerWidget::CollectFlightRoutine(Ref<PartsItemWidget> item) {
    if (!item) co_return;
    item->gameObject()->SetParent(nullptr, true);
    Transform& t = item->transform();
    Vec3 start = t.position(), startScale = t.localScale;
    Transform* head = character_bridge::HeadPoint(characterStructureWidget.get());
    // The distance scales the arc and is held at 1 or more, so a piece picked up close to her
    // still rises. At s = 0.5 the factor 4 * s * (1 - s) is 1, so with d = 3 the peak is three
    // times parts_item_arc_height.
    float d = std::max(glm::length((head ? head->position() : transform().position()) - start), 1.f);
    double begin = world().time().time;
    while (item) {
        float s = math::SmoothStep01(static_cast<float>((world().time().time - begin) / 0.25));
        Vec3 target = head ? head->position() : transform().position();
        float arc = parts_item_arc_height * 4 * s * (1 - s) * d;
        t.SetPosition(start + (target - start) * s + Vec3(0, arc, 0));
        t.localScale = startScale + (Vec3(1) - startScale) * s;
        if (s >= 1) break;
        co_await NextFrame();
        // Looked up again after the wait, as the character may have changed in the meantime and
        // the old pointer would be stale.
        head = character_bridge::HeadPoint(characterStructureWidget.get());
    }
    if (!item) co_return;
    item->gameObject()->SetActive(false);
    RunFeedback::Effect("sharp_explosion_effect", item->transform().position());
    character_bridge::ApplyPartsItem(characterStructureWidget.get(), *item);
}

// The gate changes her first, then gives feedback, then a reward that depends on the game mode;
// dress_your_pet gives none.
void LumetteCharacterControllerWidget::GateCollected(GateWidget& gate) {
    RunFeedback::Haptic("gate");
    character_bridge::ApplyGate(characterStructureWidget.get(), gate);
    bool good = gate.IsGoodGate();
    bool shown = CanIIndicateCollectionStatus();
    if (shown)
        IndicateCollectionStatus(good, true);
    else
        RunFeedback::Sound("neutral_sound");
    std::optional<GateReward> reward;
    switch (TrackLevel::Get().game_mode) {
        case TrackLevelFacts::Mode::quillomar:
            reward = QuillomarGateReward(gate.gateType, gate.gateProcess, gate.AppliedAmount(), good, shown,
                                         RunCoins::GatheredThisRun());
            break;
        case TrackLevelFacts::Mode::key_item:
            reward = KeyItemGateReward(gate.gateType, gate.gateProcess, gate.amount, good,
                                       gate.gateType == GateType::key_item
                                           ? GrowthPointsText(gate.gateProcess, gate.amount, gate.body_text)
                                           : gate.body_text,
                                       RunCoins::GatheredThisRun());
            break;
        case TrackLevelFacts::Mode::dress_your_pet:
            break;
    }
    // No reward means neither bubble nor coins, and a reward of 0 coins shows its text only. Any
    // other amount, negative ones included, is passed to RunCoins.
    if (!reward) return;
    ShowBubble(reward->text);
    if (reward->coins != 0) RunCoins::Add(reward->coins);
}

KeyItemWidget* LumetteCharacterControllerWidget::ActiveKeyItem() const {
    auto* c = characterStructureWidget.get();
    return c ? dynamic_cast<KeyItemWidget*>(c->active_key_item.get()) : nullptr;
}

void LumetteCharacterControllerWidget::KeyItemCollectableCollected(KeyItemCollectableWidget& collectable) {
    if (!ActiveKeyItem()) return;
    RunFeedback::Haptic("pickup");
    if (collectable.IS_GOOD) {
        ShowBubble("<color=green>+1");
        collectable.PlayGoodCollectSound();
        IncrementKeyItem(keyitem::kCollectablePoints);
        IndicateCollectionStatus(true, true);
    } else {
        collectable.PlayBadCollectSound();
        IncrementKeyItem(-keyitem::kCollectablePoints);
        // The collectable has just played its own sound, so the general one is left out; the good
        // branch plays both.
        IndicateCollectionStatus(false, false);
    }
    ReachedLedger::Note(collectable.IS_GOOD ? "key_item_collectable_good" : "key_item_collectable_bad");
}

void LumetteCharacterControllerWidget::IncrementKeyItem(float amount) {
    if (KeyItemWidget* item = ActiveKeyItem()) item->Increment(amount);
}

namespace {
constexpr float kShieldRadius = 3;
constexpr int kShieldScanSlots = 5;
constexpr float kShieldHiddenScale = 0.0001f;
constexpr float kShieldShownScale = 0.01181825f;
constexpr float kShieldScaleSeconds = 0.25f;

}  // namespace

// Asking for the state already in force does nothing, so the bubble does not start over. Turning
// off ends the scan but does not switch disabled colliders back on.
void LumetteCharacterControllerWidget::ActivateShield(bool activate) {
    if (activate == shield_is_active) return;
    shield_is_active = activate;
    StopRoutine(shield_routine_);
    if (activate) {
        ReachedLedger::Note("shield_on");
        shield_routine_ = StartRoutine(ShieldRoutine());
    }
    StopRoutine(shield_scale_routine_);
    shield_scale_routine_ = StartRoutine(ShieldScaleRoutine(activate));
}

// Runs beside the lasting shield, without its bubble or flag. A new buff replaces the rest of the
// old one: 5 seconds taken again after 3 end at 8, not at 10.
void LumetteCharacterControllerWidget::ActivateTemporaryShieldBuff(float duration) {
    StopRoutine(temporary_shield_routine_);
    temporary_shield_routine_ = StartRoutine(TemporaryShieldRoutine(duration));
}

Routine LumetteCharacterControllerWidget::ShieldRoutine() {
    for (;;) {
        PerformShieldTask();
        co_await NextFrame();
    }
}

Routine LumetteCharacterControllerWidget::TemporaryShieldRoutine(float duration) {
    for (float elapsed = 0; elapsed < duration; elapsed += Time::deltaTime()) {
        PerformShieldTask();
        co_await NextFrame();
    }
}

Routine LumetteCharacterControllerWidget::ShieldScaleRoutine(bool grow) {
    if (!shield_renderer) co_return;
    Transform& bubble = shield_renderer->transform();
    shield_renderer->sortingOrder = 1;
    shield_renderer->gameObject()->SetActive(true);
    // Growing starts from the hidden size, shrinking from the present one, so a shield turned off
    // halfway through its growth does not jump to full size first.
    float from = grow ? kShieldHiddenScale : bubble.localScale.x;
    float to = grow ? kShieldShownScale : kShieldHiddenScale;
    for (float elapsed = 0;; elapsed += Time::deltaTime()) {
        float s = math::SmoothStep01(std::min(elapsed / kShieldScaleSeconds, 1.f));
        bubble.localScale = Vec3(from + (to - from) * s);
        if (elapsed >= kShieldScaleSeconds) break;
        co_await NextFrame();
    }
    if (!grow && shield_renderer) shield_renderer->gameObject()->SetActive(false);
}

// Looks at five colliders at most within 3 units and returns those still enabled that
// ShieldDisarms accepts. Hits without detection info are passed over.
std::vector<Collider*> LumetteCharacterControllerWidget::ShieldTargets() {
    Collider* found[kShieldScanSlots] = {};
    int n = Physics::OverlapSphere(transform().position(), kShieldRadius, found, kShieldScanSlots,
                                   shield_check_layermask);
    std::vector<Collider*> targets;
    for (int i = 0; i < n; ++i) {
        if (!found[i] || !found[i]->enabled()) continue;
        if (IDetectionInfo* info = DetectionInfoOf(*found[i]); info && ShieldDisarms(*info))
            targets.push_back(found[i]);
    }
    return targets;
}

// Only the collider goes off, so the obstacle stays in the scene but can no longer touch her.
void LumetteCharacterControllerWidget::PerformShieldTask() {
    for (Collider* collider : ShieldTargets()) {
        collider->SetEnabled(false);
        ReachedLedger::Note("shield_disarm");
    }
}

// Three conditions must hold: the thing is not good, it has a choice record, and that record is
// not the bot's. Things without a record are left alone.
bool LumetteCharacterControllerWidget::ShieldDisarms(IDetectionInfo& info) {
    ChoiceMetaDataWidget* record = info.GetChoiceMetaDataWidget();
    return !info.IsGood() && record && !record->is_bot_choice;
}

}  // namespace lumette
