/*
 * Shows a panel offering the bonus level and reports one yes or no through the callback given to
 * SetUp. Play asks for a rewarded video whose successful response becomes a yes, while Skip
 * becomes a no at once. waiting_for_video_ links the two paths: while it is set, both buttons are
 * ignored.
 */
#include "game/offers/BonusLevelOfferUIWidget.h"

#include "engine/content/Registry.h"
#include "engine/core/EventList.h"
#include "game/shared/ReachedLedger.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(BonusLevelOfferUIWidget);
LUMETTE_REGISTER_METHOD(BonusLevelOfferUIWidget, PlayLevelClicked);
LUMETTE_REGISTER_METHOD(BonusLevelOfferUIWidget, SkipClicked);

void BonusLevelOfferUIWidget::SetUp(std::function<void(bool)> answer) {
    callback = std::move(answer);
    waiting_for_video_ = false;
    ReachedLedger::Note("offer_bonus_level_shown");
    // Read before the base SetUp runs, so that a first opening can be told from a reopening.
    bool first = !isSetUp();
    RewardableBaseClass::SetUp();
    if (!first) {
        // Reopened: follow availability again and start from the current state.
        ManualSubscribeToAdAvailability();
        RefreshAdVisuals(IsRewardedVideoAvailable());
    }
    if (rVButtonWidget) rVButtonWidget->SetUp(IsRewardedVideoAvailable());
    gameObject()->SetActive(true);
}

void BonusLevelOfferUIWidget::PlayLevelClicked() {
    // An empty callback means there is no open question to answer.
    if (waiting_for_video_ || !callback) return;
    waiting_for_video_ = true;
    WatchAd(AdPlacementName::Play_Special_Level);
}

void BonusLevelOfferUIWidget::SkipClicked() {
    if (waiting_for_video_) return;  // the video's answer decides
    Answer(false);
}

void BonusLevelOfferUIWidget::VideoAdRewardedListener(const AdResponseData& response_data) {
    waiting_for_video_ = false;
    // A failed video keeps the callback and the panel, so the player can try again or skip.
    if (response_data.adResponseType == AdResponseType::SUCCESS) Answer(true);
}

void BonusLevelOfferUIWidget::Answer(bool accepted) {
    // Taken out before closing and calling, so an answer that calls SetUp again keeps its new
    // callback. A moved-from std::function has no defined content, hence the explicit reset.
    auto answer = std::move(callback);
    callback = nullptr;
    ReachedLedger::Note(accepted ? "offer_bonus_level_accepted" : "offer_bonus_level_declined");
    CloseSystem();
    if (answer) answer(accepted);
}

void BonusLevelOfferUIWidget::RefreshAdVisuals(bool ad_available) {
    if (rVButtonWidget) rVButtonWidget->EnableButton(ad_available);
}

void BonusLevelOfferUIWidget::CloseSystem() {
    gameObject()->SetActive(false);
    RewardableBaseClass::CloseSystem();
}

}  // namespace lumette
