/*
 * Runs a spinning pick-up that trades a rewarded video for its actions. Contact by the player
 * hides the look, halts the runner's controls and requests the video; the response gives the
 * controls back and, on success, invokes collected_event. The flags triggered and
 * is_listening_for_response move one way, so one pick-up is collected and answered at most once.
 */
#include "game/offers/RVCollecableItemWidget.h"

#include "engine/content/Registry.h"
#include "engine/core/Time.h"
#include "game/runners/LumetteCharacterControllerWidget.h"
#include "game/shared/ReachedLedger.h"
#include "game/track/RunFeedback.h"
#include "game/track/RunnerContact.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(RVCollecableItemWidget);

void RVCollecableItemWidget::Start() {
    RewardableBaseClass::SetUp();
    spin = spin_on_start;
}

void RVCollecableItemWidget::Update() {
    // Scaling by the frame time makes rotation a speed in degrees per second: the default 180 is
    // half a turn each second.
    if (spin && visual_holder)
        visual_holder->transform().localRotation =
            visual_holder->transform().localRotation * math::Euler(rotation * Time::deltaTime());
}

void RVCollecableItemWidget::OnTriggerEnter(Collider& other) {
    RunnerEntered(ContactOf(other).tag);
}

void RVCollecableItemWidget::RunnerEntered(const std::string& tag) {
    if (triggered || !IsRewardedVideoAvailable() || tag != "Player") return;
    // Cleared so that a later RefreshAdVisuals cannot show the collected pick-up again.
    visual_requires_update = false;
    spin = false;
    triggered = true;
    ManualUnSubscribeToAdAvailability();
    // Only the look goes: this component must stay live to hear its video's answer.
    if (visual_holder) visual_holder->SetActive(false);
    if (auto* effect = collected_effect.get()) {
        // Detached first, so an effect placed under the hidden look can still be seen.
        effect->gameObject()->SetParent(nullptr, true);
        effect->gameObject()->SetActive(true);
        effect->Play();
    }
    RunFeedback::Effect("gate_collected_good", transform().position());
    if (auto* runner = LumetteCharacterControllerWidget::instance.get())
        runner->DisableCharacterMovementControls();
    WatchAd(PLACEMENT_NAME);
}

void RVCollecableItemWidget::VideoAdRewardedListener(const AdResponseData& response_data) {
    // Another pick-up may share the placement name, so an untouched one must ignore the response.
    if (!triggered || !is_listening_for_response || response_data.placement_name != EnumName(PLACEMENT_NAME))
        return;
    is_listening_for_response = false;
    auto* runner = LumetteCharacterControllerWidget::instance.get();
    // Comes before the success check: a failed video must not leave the runner without controls.
    if (runner) runner->EnableCharacterMovementControls();
    if (response_data.adResponseType != AdResponseType::SUCCESS) return;
    ReachedLedger::Note(ReachedLedger::Key("video_pickup", EnumName(PLACEMENT_NAME), ""));
    if (PLACEMENT_NAME == AdPlacementName::Beauty_Shield && runner) runner->ActivateShield(true);
    collected_event.Invoke();
}

void RVCollecableItemWidget::RefreshAdVisuals(bool ad_available) {
    if (visual_requires_update && visual_holder) visual_holder->SetActive(ad_available);
}

}  // namespace lumette
