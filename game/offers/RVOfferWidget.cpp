/*
 * Runs an offer that expires. SetUp stores the callback and starts the countdown if a video is
 * available; otherwise the first RefreshAdVisuals that reports one starts it. The offer then ends
 * through expiry or a paid video, and both go through CloseSystem, whose closed_ flag turns away
 * late clicks and responses.
 */
#include "game/offers/RVOfferWidget.h"

#include <algorithm>

#include "engine/content/Registry.h"
#include "engine/core/Time.h"
#include "game/shared/ReachedLedger.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(RVOfferWidget);
LUMETTE_REGISTER_METHOD(RVOfferWidget, RVButtonClicked);

void RVOfferWidget::Start() {
    if (set_up_on_start && !isSetUp()) SetUp(nullptr);
}

void RVOfferWidget::OnEnable() {
    // The first enable comes before any countdown and is left to Start or the owner's SetUp; a
    // finished or closed offer is not revived.
    if (!count_down_has_started || count_down_completed || closed_) return;
    // Back on screen mid-countdown: start over, and follow availability again (a disable dropped it).
    ManualSubscribeToAdAvailability();
    SetUp(offer_accepted_callback);
}

void RVOfferWidget::SetUp(std::function<void()> callback) {
    offer_accepted_callback = std::move(callback);
    closed_ = false;
    bool available = IsRewardedVideoAvailable();
    ReachedLedger::Note(ReachedLedger::Key("offer", EnumName(ad_placement_name), "shown"));
    if (rVButtonWidget) rVButtonWidget->SetUp(available);
    RewardableBaseClass::SetUp();
    if (available) StartCountDown();
}

void RVOfferWidget::StartCountDown() {
    count_down_has_started = true;
    count_down_completed = false;
    // Ends an earlier countdown, so that two routines never drive the ring and expire the offer
    // twice.
    StopRoutine(count_down_routine);
    count_down_routine = StartRoutine(CountDownRoutine());
}

Routine RVOfferWidget::CountDownRoutine() {
    if (offer_progress_image) offer_progress_image->SetFillAmount(1);
    float began = Time::time();
    for (;;) {
        // Clamped so the ring stays between full and empty: with a duration of 10, four seconds in
        // gives t = 4 and a fill of 0.6.
        float t = std::clamp(Time::time() - began, 0.f, count_down_durartion);
        if (offer_progress_image)
            offer_progress_image->SetFillAmount(count_down_durartion > 0 ? 1 - t / count_down_durartion : 0);
        if (t >= count_down_durartion) break;
        co_await NextFrame();
    }
    count_down_completed = true;
    ReachedLedger::Note(ReachedLedger::Key("offer", EnumName(ad_placement_name), "declined"));
    CloseSystem();
}

void RVOfferWidget::RVButtonClicked() {
    if (waiting_for_video_ || closed_) return;
    // The offer must not expire while its video is playing.
    StopRoutine(count_down_routine);
    waiting_for_video_ = true;
    WatchAd(ad_placement_name);
}

void RVOfferWidget::VideoAdRewardedListener(const AdResponseData& response_data) {
    waiting_for_video_ = false;
    if (response_data.adResponseType != AdResponseType::SUCCESS || closed_) return;
    // Copied because the event or the callback itself may call SetUp, which replaces the member.
    auto callback = offer_accepted_callback;
    ReachedLedger::Note(ReachedLedger::Key("offer", EnumName(ad_placement_name), "accepted"));
    CloseSystem();
    offer_accepted_event.Invoke();
    if (callback) callback();
}

void RVOfferWidget::RefreshAdVisuals(bool ad_available) {
    if (rVButtonWidget) rVButtonWidget->EnableButton(ad_available);
    if (offer_details_canvas_group) offer_details_canvas_group->alpha = ad_available ? 1.f : 0.5f;
    // count_down_has_started is not reset, so availability coming and going does not restart the
    // clock.
    if (ad_available && !count_down_has_started && !closed_) StartCountDown();
}

void RVOfferWidget::CloseSystem() {
    // Set before the rest, so a refresh during closing cannot start a new countdown.
    closed_ = true;
    StopRoutine(count_down_routine);
    RewardableBaseClass::CloseSystem();
    gameObject()->SetActive(false);
}

}  // namespace lumette
