/*
 * Ties an offer to the ads wrapper: SetUp draws the current availability and subscribes, WatchAd
 * sends a request, and both availability and answers come back through the virtual methods of the
 * derived class.
 */
#include "game/monetisation/RewardableBaseClass.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/monetisation/AdsManager.h"

namespace lumette {

bool RewardableBaseClass::IsRewardedVideoAvailable() {
    return AdsManager::instance && AdsManager::instance->IsRewardedVideoAvailable();
}

void RewardableBaseClass::SetUp() {
    if (is_setup) return;
    // Drawn at once, so the offer need not wait for the wrapper's next tell to look right.
    RefreshAdVisuals(IsRewardedVideoAvailable());
    SubscribeToAdAvailability();
    is_setup = true;
}

void RewardableBaseClass::SubscribeToAdAvailability() {
    // The flag keeps one subscription per offer; a second would refresh the visuals twice for each
    // tell.
    if (ad_sub_made || !AdsManager::instance) return;
    AdsManager::instance->SubscribeToAdAvailability(this,
                                                    [this](bool available) { RefreshAdVisuals(available); });
    ad_sub_made = true;
}

void RewardableBaseClass::UnSubscribeToAdAvailability() {
    if (!ad_sub_made) return;
    if (AdsManager::instance) AdsManager::instance->UnSubscribeToAdAvailability(this);
    ad_sub_made = false;
}

void RewardableBaseClass::CloseSystem() {
    UnSubscribeToAdAvailability();
}

void RewardableBaseClass::WatchAd(AdPlacementName ad_name) {
    if (!AdsManager::instance) {
        Log::Warning(fmt("{0}: no rewarded-video wrapper; {1} answers FAIL", name(), EnumName(ad_name)));
        // This answer arrives before WatchAd returns, so a derived class must be ready for it when
        // it calls.
        VideoAdRewardedListener(AdResponseData(EnumName(ad_name), AdResponseType::FAIL));
        return;
    }
    AdsManager::instance->ShowRewardedVideo(
        ad_name, [this](const AdResponseData& data) { VideoAdRewardedListener(data); }, this);
}

void RewardableBaseClass::DoAfterTime(float seconds_delay, std::function<void()> action) {
    StartRoutine(AfterTime(seconds_delay, std::move(action)));
}

// Both arguments are taken by value, so the coroutine owns the action throughout the wait.
Routine RewardableBaseClass::AfterTime(float seconds_delay, std::function<void()> action) {
    co_await WaitSeconds(seconds_delay);
    if (action) action();
}

}  // namespace lumette
