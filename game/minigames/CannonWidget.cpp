/*
 * Runs the cannon from the first touch to the shot. Trigger takes over the heroine's movement and
 * keeps the token that proves the hold; a routine then pins her to the barrel each frame until
 * Fire, called by the panel's button or directly when there is no panel, passes her to the jump.
 * holding_ marks the wait and lets Fire act once, while token_ decides whether the cannon may
 * still move her or give her back. OnDisable is the way out when no jump can take her.
 */
#include "game/minigames/CannonWidget.h"

#include "engine/content/Registry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/runners/BotControllerWidget.h"
#include "game/runners/CameraController.h"
#include "game/runners/CharacterBridge.h"
#include "game/runners/LumetteCharacterControllerWidget.h"
#include "game/shared/ReachedLedger.h"
#include "game/track/FireUIWidget.h"
#include "game/track/RunFeedback.h"
#include "game/track/RunnerContact.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(CannonWidget);
LUMETTE_REGISTER_METHOD(CannonWidget, Fire);

std::vector<float> WheelAngles(bool randomize, Random& rng) {
    std::vector<float> angles = {0, 60, 120, 180, 240, 300};
    if (!randomize) return angles;
    std::vector<float> shuffled;
    while (!angles.empty()) {
        // Each draw is taken from the angles still left, so none comes twice: pick 2 of the full
        // list takes 120 and leaves 0, 60, 180, 240, 300.
        int pick = rng.Range(0, static_cast<int>(angles.size()));
        shuffled.push_back(angles[pick]);
        angles.erase(angles.begin() + pick);
    }
    return shuffled;
}

void CannonWidget::Start() {
    if (!jumpItemWidget) jumpItemWidget = GetComponent<JumpItemWidget>();
    if (weapon_controller) {
        turning_ = false;  // aimed, not spun
        ShowAim(false);
    }
    if (!collisionSelectionCollectionWidget || !randomize_selection_collection) return;
    std::vector<float> angles = WheelAngles(true, Random::Global());
    auto& volumes = collisionSelectionCollectionWidget->collisionSelectionWidgets;
    // Stops at the shorter of the two lists, so volumes beyond the sixth keep the rotation they
    // have.
    for (size_t i = 0; i < volumes.size() && i < angles.size(); ++i)
        if (volumes[i])
            volumes[i]->transform().localRotation = glm::angleAxis(glm::radians(angles[i]), Vec3(0, 0, 1));
}

void CannonWidget::Update() {
    if (aiming() && collisionSelectionCollectionWidget) {
        // With nothing under the sight this is null, which matches no live volume, so all of them
        // return to scale 1.
        CollisionSelectionWidget* aimed = AimedVolume();
        for (auto& volume : collisionSelectionCollectionWidget->collisionSelectionWidgets)
            if (volume) volume->transform().localScale = Vec3(volume.get() == aimed ? kAimedTileScale : 1.0f);
    }
    if (!turning_ || !big_wheel_rotation_axis) return;
    // Scaled by frame time for a steady speed: a frame of 0.02 s turns the wheel 1.8 degrees.
    float step = kWheelDegreesPerSecond * world().time().deltaTime;
    big_wheel_rotation_axis->localRotation =
        big_wheel_rotation_axis->localRotation * glm::angleAxis(glm::radians(step), Vec3(0, 0, 1));
}

void CannonWidget::OnTriggerEnter(Collider& other) {
    RunnerEntered(ContactOf(other).tag);
}

// triggered_ is set in Trigger, not here, so a touch that finds no runner instance leaves the
// cannon free for the next one.
void CannonWidget::RunnerEntered(const std::string& tag) {
    if (triggered_) return;
    if (tag == "Player") {
        if (auto* runner = LumetteCharacterControllerWidget::instance.get()) Trigger(*runner, true);
    } else if (tag == "Bot") {
        if (auto* bot = BotControllerWidget::instance.get()) Trigger(*bot, false);
    }
}

void CannonWidget::Trigger(CharacterControllerWidget& runner, bool is_player) {
    if (triggered_) return;
    triggered_ = true;
    if (!is_player) {
        ActivateBotInteraction();
        return;
    }
    runner_ = &runner;
    token_ = runner.TakeOverMovement();
    // Must be set before the panel branch below, because Fire returns at once while it is false.
    holding_ = true;
    ReachedLedger::Note("station_cannon");
    Ref<CannonWidget> self(this);
    if (auto* panel = FireUIWidget::instance.get()) {
        // The callback holds a Ref and tests it, since the button may be pressed after the cannon
        // is gone.
        panel->SetUp(fire_text, [self] {
            if (self) self->Fire();
        });
    } else {
        Log::Warning("CannonWidget: no fire panel in the scene; the cannon fires by itself");
        Fire();
        // The shot is already over here; going on would start the camera, the sight and the barrel
        // routine after it.
        return;
    }
    if (auto* rig = CameraController::instance.get(); rig && cannon_camera) {
        rig->StartView(transform().TransformPoint(cannon_view_position),
                       transform().TransformPoint(cannon_view_look_at), cannon_view_blend_seconds);
        view_on_ = true;
        ReachedLedger::Note("cannon_camera");
    }
    if (weapon_controller) {
        ShowAim(true);
        ReachedLedger::Note("cannon_aim");
    }
    character_bridge::Trigger(runner.characterStructureWidget.get(), "in_barrel");
    if (my_animator) my_animator->SetTrigger("start");
    // This handle is kept so that Fire can stop the pinning; the wheel's growth needs none and
    // runs to its end by itself.
    barrel_ = StartRoutine(StickToBarrelRoutine());
    StartRoutine(GrowBigWheelRoutine());
}

Routine CannonWidget::StickToBarrelRoutine() {
    // The token is checked every frame, so the pinning ends as soon as something else takes her
    // movement, even without Fire.
    while (holding_ && runner_ && runner_->HoldsMovement(token_)) {
        Transform& at = character_wait_point ? *character_wait_point : transform();
        // Multiplied on the right of the wait point's rotation, the tilt turns her about that
        // point's own x axis.
        Quat tilt = glm::angleAxis(glm::radians(kBarrelTiltDegrees), Vec3(1, 0, 0));
        runner_->SetPositionInFlight(at.position(), at.rotation() * tilt);
        co_await NextFrame();
    }
}

Routine CannonWidget::GrowBigWheelRoutine() {
    if (!big_wheel_rotation_axis) co_return;
    Vec3 from = big_wheel_rotation_axis->localScale;
    const double begin = world().time().time;
    while (big_wheel_rotation_axis) {
        // Progress comes from elapsed time, not from counted frames. Starting at scale 1, 0.15 s
        // gives t = 0.5 and a scale of about 1.25.
        float t = math::Clamp01(static_cast<float>((world().time().time - begin) / kWheelGrowSeconds));
        big_wheel_rotation_axis->localScale = from + (Vec3(kWheelGrownScale) - from) * t;
        if (t >= 1) break;
        co_await NextFrame();
    }
}

void CannonWidget::Fire() {
    if (!holding_) return;
    holding_ = false;
    // Stopped before the jump starts, or both would set her position.
    StopRoutine(barrel_);
    if (physical_aim_icon) physical_aim_icon->gameObject()->SetActive(false);
    turning_ = false;
    if (weapon_controller) {
        // Read before ShowAim(false) switches the controller off, as the aimed collider comes from
        // that controller. It may be null, and then no tile is turned.
        CollisionSelectionWidget* aimed = AimedVolume();
        if (collisionSelectionCollectionWidget) collisionSelectionCollectionWidget->Aim(aimed);
        ShowAim(false);
        if (aimed) StartRoutine(TurnAimedTileIntoPathRoutine(aimed));
    }
    if (auto* panel = FireUIWidget::instance.get()) panel->CloseSystem();
    if (my_animator) my_animator->SetEnabled(false);
    if (aim_animator) aim_animator->SetEnabled(false);
    ReachedLedger::Note("cannon_fired");
    Ref<CharacterControllerWidget> runner = runner_;
    // The flight runs as a routine of the jump widget, so it does not hang on this cannon, which
    // closes below.
    if (jumpItemWidget && runner && runner->HoldsMovement(token_)) {
        // The flight takes her movement over from the cannon and hands it back when she lands.
        jumpItemWidget->StartRoutine(jumpItemWidget->JumpRoutine(runner, true));
    } else if (runner) {
        Log::Warning("CannonWidget: no jump to fire; she steps out where she sits");
        // Works because token_ is still set: OnDisable gives her movement back at her present
        // place on the track. It also ends the view, so the delayed ending below is not started.
        OnDisable();
    }
    if (fire_effect) fire_effect->Play();
    // The cannon's camera lets go a moment after the shot, so the flight is seen from behind her.
    if (view_on_) StartRoutine(EndViewRoutine());
    RunFeedback::Effect("sharp_explosion_effect", transform().position());
    // Cleared only now, since both the jump check and the OnDisable path above compare it.
    token_ = 0;
    CloseSystem();
}

// Goes from the collider under the sight up to its volume, then accepts it only if it belongs to
// this cannon's wheel; a volume elsewhere gives null. The extra test on volume keeps an empty list
// entry from matching a null result.
CollisionSelectionWidget* CannonWidget::AimedVolume() const {
    if (!weapon_controller || !collisionSelectionCollectionWidget) return nullptr;
    Collider* hit = weapon_controller->aimedCollider();
    auto* volume = hit ? hit->GetComponentInParent<CollisionSelectionWidget>() : nullptr;
    for (auto& own : collisionSelectionCollectionWidget->collisionSelectionWidgets)
        if (own.get() == volume && volume) return volume;
    return nullptr;
}

void CannonWidget::ShowAim(bool on) {
    // The sight comes on before its finger is listened to, and goes after.
    if (on && sight) sight->SetActive(true);
    if (weapon_controller) weapon_controller->Activate(on);
    if (!on && sight) sight->SetActive(false);
    // Update stops scaling tiles once the wait is over, so the enlarged one has to be reset here.
    if (!on && collisionSelectionCollectionWidget)
        for (auto& volume : collisionSelectionCollectionWidget->collisionSelectionWidgets)
            if (volume) volume->transform().localScale = Vec3(1);
}

Routine CannonWidget::TurnAimedTileIntoPathRoutine(CollisionSelectionWidget* aimed) {
    // Her flight crosses the wheel at its top: the wheel turns the shortest way until the aimed tile
    // (at its own angle about the hub) stands there.
    if (!big_wheel_rotation_axis || !aimed) co_return;
    // Held as a Ref because the tile may be destroyed between frames; the loop then ends.
    Ref<CollisionSelectionWidget> tile(aimed);
    const Quat from = big_wheel_rotation_axis->localRotation;
    // The wheel's rotation times the tile's own must come out as no rotation: a tile at 120
    // degrees needs the wheel at -120.
    const Quat to = glm::inverse(tile->transform().localRotation);
    const double begin = world().time().time;
    while (big_wheel_rotation_axis && tile) {
        float t = math::Clamp01(static_cast<float>((world().time().time - begin) / kAimTurnSeconds));
        big_wheel_rotation_axis->localRotation = glm::slerp(from, to, math::SmoothStep01(t));
        if (t >= 1) break;
        co_await NextFrame();
    }
}

Routine CannonWidget::EndViewRoutine() {
    co_await WaitSeconds(kViewEndDelaySeconds);
    EndView(cannon_view_blend_seconds);
}

// Clearing view_on_ first-come makes a second call harmless: if OnDisable cuts the view during the
// delay, a later call from the routine does nothing.
void CannonWidget::EndView(float seconds) {
    if (!view_on_) return;
    view_on_ = false;
    if (auto* rig = CameraController::instance.get()) rig->EndView(seconds);
}

void CannonWidget::OnDisable() {
    // Zero seconds, because a disabled cannon cannot wait for a blend.
    EndView(0);
    // Gone while she sits inside: she is put back on the track where she is, not left without a movement.
    if (runner_ && runner_->HoldsMovement(token_)) {
        holding_ = false;
        auto* runner = runner_.get();
        auto* heroine = dynamic_cast<LumetteCharacterControllerWidget*>(runner);
        // Only the heroine's class supplies a track position and spline here; another runner is
        // handed back with a null spline at 0.
        double percent = heroine ? heroine->pos_percentage : 0;
        runner->HandBackMovement(token_, heroine ? heroine->splineComputer.get() : nullptr, percent, 0);
        if (auto* panel = FireUIWidget::instance.get()) panel->CloseSystem();
    }
    token_ = 0;
}

}  // namespace lumette
