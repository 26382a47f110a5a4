/*
 * Plays the roadside beat from the spotlight prompt to the return of the run. RefreshAdVisuals
 * opens and closes the prompt as the ad offer comes and goes; the trigger, or a call from content,
 * starts Activate, which takes over the heroine's movement, stages the scene and opens the
 * conversation. Its answer leads to ConversationComplete, which closes the station, sends the
 * camera back and fires the content event. OnDisable gives back the movement and the camera when
 * the station goes away before that. The token from the takeover ties the hold on her movement to
 * this station.
 */
#include "game/minigames/HelpLittleGirlWidget.h"

#include "engine/content/Registry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/hub/AssetsManager.h"
#include "game/minigames/MiniGameWidget.h"
#include "game/runners/CameraController.h"
#include "game/runners/CharacterBridge.h"
#include "game/runners/LumetteCharacterControllerWidget.h"
#include "game/shared/ReachedLedger.h"
#include "game/track/ChoiceMetaDataWidget.h"
#include "game/track/RunFeedback.h"
#include "game/track/RunnerContact.h"
#include "game/ui/ConversationWidget.h"
#include "game/ui/FocusUIWidget.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(HelpLittleGirlWidget);
LUMETTE_REGISTER_METHOD(HelpLittleGirlWidget, Activate);

Ref<HelpLittleGirlWidget> HelpLittleGirlWidget::active_station;

namespace {

constexpr const char* kPrompt = "Help<br>Little Girl ?";
constexpr const char* kThanks = "Thank you for helping!<br>You truly are an Angel!";
constexpr const char* kAnswer = "You're Welcome!";

FocusUIWidget* Prompt() {
    auto* hub = AssetsManager::MyAssets.get();
    return hub ? hub->focusUIWidget.get() : nullptr;
}

}  // namespace

void HelpLittleGirlWidget::OnEnable() {
    RewardableBaseClass::SetUp();
}

// prompt_shown_ is set only when the prompt was really opened, so without a prompt or a focus
// point the next refresh tries again. Once the beat has begun the prompt can still be closed here
// but not opened.
void HelpLittleGirlWidget::RefreshAdVisuals(bool ad_available) {
    FocusUIWidget* prompt = Prompt();
    if (ad_available && !prompt_shown_ && !activated_) {
        if (prompt && focus_on_point) {
            prompt->SetUp(kPrompt, Camera::main(), focus_on_point->gameObject());
            prompt_shown_ = true;
            ReachedLedger::Note("little_girl_prompt");
        }
    } else if (!ad_available && prompt_shown_) {
        if (prompt) prompt->CloseSystem();
        prompt_shown_ = false;
    }
}

void HelpLittleGirlWidget::OnTriggerEnter(Collider& other) {
    if (ContactOf(other).tag == "Player") Activate();
}

void HelpLittleGirlWidget::Activate() {
    if (activated_) return;
    // The heroine is looked up before activated_ is set, so a call made without her does not use
    // up the beat.
    auto* runner = LumetteCharacterControllerWidget::instance.get();
    if (!runner) {
        Log::Warning(fmt("HelpLittleGirlWidget {0}: no heroine to help her", gameObject()->name));
        return;
    }
    activated_ = true;
    ReachedLedger::Note("station_little_girl");
    if (prompt_shown_)
        if (FocusUIWidget* prompt = Prompt()) prompt->CloseSystem();
    prompt_shown_ = false;
    UnSubscribeToAdAvailability();
    for (auto& t : tears)
        if (t) {
            t->Stop();
            t->gameObject()->SetActive(false);
        }
    runner_ = runner;
    token_ = runner->TakeOverMovement();
    active_station = this;
    CharacterStructureWidget* character = runner->characterStructureWidget.get();
    character_bridge::SetMoveBlend(character, 0);
    // Each slot of a renderer takes the clean material: three slots give a list of three, and a
    // renderer with no slots still gets one.
    if (clean_material)
        for (auto& r : main_renderer)
            if (r)
                r->SetSharedMaterials(std::vector<std::shared_ptr<Material>>(
                    std::max<size_t>(1, r->sharedMaterials().size()), clean_material));
    // The girl stays where she stands whatever happens to the track's objects from here on.
    if (little_girl_visual) little_girl_visual->gameObject()->SetParent(nullptr, true);
    if (little_girl_point) little_girl_point->gameObject()->SetParent(nullptr, true);
    // She stands before the girl and turns to her (the road may bend: the world's axes mean nothing here).
    if (lumette_stand_point) {
        Vec3 to = (little_girl_visual ? little_girl_visual->position() : transform().position()) -
                  lumette_stand_point->position();
        // Dropping the height keeps her upright as she turns. Within 1e-4 of each other the two
        // points give no direction to normalise, so she takes the station's rotation instead.
        to.y = 0;
        Quat facing =
            glm::length(to) > 1e-4f ? math::LookRotation(glm::normalize(to)) : transform().rotation();
        runner->SetPositionManually(lumette_stand_point->position(), facing);
    }
    if (happy_paritcles) {
        happy_paritcles->gameObject()->SetActive(true);
        happy_paritcles->Play();
    }
    character_bridge::Trigger(character, "scratch_girl_head");
    if (sign_being_held) sign_being_held->SetActive(false);
    RunFeedback::Sound("positive_gate_sound", 0.5f);
    // The close-up: the run camera moves beside the two and looks at them.
    if (auto* rig = CameraController::instance.get()) {
        rig->StartView(transform().TransformPoint(girl_close_up_position),
                       transform().TransformPoint(girl_close_up_look_at), close_up_blend_seconds);
        // Remembered so that CameraBack ends only a view this station began.
        camera_moved_ = true;
    }
    auto* hub = AssetsManager::MyAssets.get();
    ConversationWidget* box = hub ? hub->main_conversationWidget.get() : nullptr;
    if (!box) {
        Log::Warning("HelpLittleGirlWidget: no conversation panel in the scene; the run goes on");
        // With no panel there is no answer to wait for, so the beat ends at once instead of
        // leaving her held.
        ConversationComplete();
        return;
    }
    Ref<HelpLittleGirlWidget> self(this);
    box->SetUp(kThanks, CONVO_SPRITE, kAnswer, [self] {
        if (self) self->ConversationComplete();
    });
}

void HelpLittleGirlWidget::ConversationComplete() {
    auto* hub = AssetsManager::MyAssets.get();
    if (ConversationWidget* box = hub ? hub->main_conversationWidget.get() : nullptr;
        box && box->gameObject()->activeSelf())
        box->CloseSystem();
    // Her run is handed back before the content event fires, so the event's listeners find the
    // station already closed.
    CloseSystem();
    CameraBack(close_up_blend_seconds);
    ReachedLedger::Note("little_girl_helped");
    convo_complete_event.Invoke();
}

void HelpLittleGirlWidget::CloseSystem() {
    if (closed_) return;
    // Set before the work below, so a call that comes back here during the closing returns at
    // once.
    closed_ = true;
    GiveBackRun();
    RewardableBaseClass::CloseSystem();
}

bool HelpLittleGirlWidget::holdsHer() const {
    return runner_ && runner_->HoldsMovement(token_);
}

// Both CloseSystem and OnDisable come through here, so a finished beat passes twice; the second
// time the token is already 0.
void HelpLittleGirlWidget::GiveBackRun() {
    HandBackInPlace(runner_.get(), token_);
    token_ = 0;
    // A station clears only its own entry, so disabling another station leaves the one being
    // played in place.
    if (active_station.get() == this) active_station = nullptr;
}

void HelpLittleGirlWidget::CameraBack(float seconds) {
    if (auto* rig = CameraController::instance.get(); rig && camera_moved_) rig->EndView(seconds);
    camera_moved_ = false;
}

void HelpLittleGirlWidget::OnDisable() {
    // Gone mid-way (the level ends, a scene change): she gets her run back and the camera its place.
    GiveBackRun();
    // Zero seconds, since the station is going away; after a finished conversation camera_moved_
    // is already false and this does nothing.
    CameraBack(0);
    RewardableBaseClass::OnDisable();
}

void HelpLittleGirlWidget::Update() {
    auto* runner = LumetteCharacterControllerWidget::instance.get();
    if (!thing_to_rotate || !runner) return;
    Vec3 d = runner->transform().position() - thing_to_rotate->position();
    // Only the flat direction counts, so the object turns about the vertical and does not tilt.
    // When she is right on top of it the last rotation stays.
    d.y = 0;
    if (glm::length(d) > 1e-4f) thing_to_rotate->SetRotation(math::LookRotation(glm::normalize(d)));
}

}  // namespace lumette
