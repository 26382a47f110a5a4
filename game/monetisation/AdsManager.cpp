/*
 * Carries each rewarded-video request from the game to the publisher and its result back to the
 * caller. SetUp connects the mediation and publisher events; after that ShowRewardedVideo fills
 * the single pending slot, the reward event only marks the result, and the close event empties the
 * slot and answers. With no video on offer the answer is FAIL, given before the call returns.
 * Availability runs apart from requests: the mediation events and a timer in Update both pass the
 * publisher's current state to the subscribers.
 */
#include "game/monetisation/AdsManager.h"

#include "engine/content/Registry.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(AdsManager);

Ref<AdsManager> AdsManager::instance;

void AdsManager::Awake() {
    instance = this;
}

void AdsManager::SetUp() {
    if (is_ready) return;  // registering twice would answer every event twice
    Services& services = world().services();
    Listen(services.mediation().onRewardedVideoAvailable, [this] { OnRewardedVideoAdAvailable(); });
    Listen(services.mediation().onRewardedVideoUnavailable, [this] { OnRewardedVideoAdUnavailable(); });
    Listen(services.publisher().onRewarded,
           [this](const RewardInfo& info) { VideoAdRewardedListener(info); });
    Listen(services.publisher().onAdClosed, [this](AdUnit unit) { OnAdClosedListener(unit); });
    is_ready = true;
}

bool AdsManager::IsRewardedVideoAvailable() {
    return world().services().publisher().IsRewardedVideoAvailable();
}

void AdsManager::ShowRewardedVideo(AdPlacementName placement_name, AdResponseCallback callback,
                                   const Object* owner) {
    ShowRewardedVideo(EnumName(placement_name), std::move(callback), owner);
}

void AdsManager::ShowRewardedVideo(const std::string& placement_name, AdResponseCallback callback,
                                   const Object* owner) {
    Log::Info("ShowRewardedVideo:" + placement_name);
    // A request still waiting is answered FAIL rather than dropped: its offer may have taken the
    // heroine's controls away and waits for the answer to give them back.
    PendingCallback displaced = std::move(REWARDED_AD_REQUESTER_CALLBACK);
    std::string displacedPlacement = REWARDED_AD_REQUESTER_PLACEMENT_NAME;
    REWARDED_AD_REQUESTER_PLACEMENT_NAME = placement_name;
    // Marks this request so that the check after the displaced answer can tell whether a nested
    // call took over. If this is request 4 and that answer starts request 5, the numbers differ
    // and this call ends without showing a video.
    long long serial = ++request_serial_;
    // hasOwner is kept apart because an empty weak pointer looks just like an expired one; without
    // the flag a request made with no owner would never be answered.
    REWARDED_AD_REQUESTER_CALLBACK = PendingCallback{std::move(callback), {}, owner != nullptr};
    if (owner) REWARDED_AD_REQUESTER_CALLBACK.owner = owner->Cell();
    // The result stays FAIL until a reward is reported, so a video closed early answers FAIL and
    // an earlier SUCCESS cannot carry over.
    LATEST_REWARDED_AD_RESPONSE_TYPE = AdResponseType::FAIL;
    if (displaced) displaced.Answer(AdResponseData(displacedPlacement, AdResponseType::FAIL));
    // The displaced answer may have asked for another video, which then took the slot from this one.
    if (serial != request_serial_ || !REWARDED_AD_REQUESTER_CALLBACK) return;
    if (IsRewardedVideoAvailable()) {
        world().services().publisher().ShowRewardedVideo(placement_name);
        return;
    }
    PendingCallback now = std::move(REWARDED_AD_REQUESTER_CALLBACK);
    // A moved-from callback need not test as empty, so the slot is cleared by hand. This comes
    // before the answer, so the callback can ask for another video without displacing this
    // request.
    REWARDED_AD_REQUESTER_CALLBACK = {};
    now.Answer(AdResponseData(placement_name, AdResponseType::FAIL));
}

void AdsManager::PendingCallback::Answer(const AdResponseData& data) {
    if (hasOwner) {
        // The owner counts as gone when its cell has expired or holds null; the answer is then
        // dropped.
        auto cell = owner.lock();
        if (!cell || !*cell) return;
    }
    if (fn) fn(data);
}

void AdsManager::VideoAdRewardedListener(const RewardInfo& info) {
    if (info.hasDetails) {
        Log::Info("VideoAdRewardedListener PN: " + info.placementName);
        Log::Info(fmt("VideoAdRewardedListener RA:{0}", info.rewardAmount));
        Log::Info("VideoAdRewardedListener " + info.rewardName);
        temp_ad_name = info.rewardName;
    }
    // The callback waits for the close event. With nothing pending, a reward leaves the result as
    // it was.
    if (REWARDED_AD_REQUESTER_CALLBACK) LATEST_REWARDED_AD_RESPONSE_TYPE = AdResponseType::SUCCESS;
}

void AdsManager::OnAdClosedListener(AdUnit adUnit) {
    // Other ad units close through the same event and must not use up the pending answer.
    if (adUnit != AdUnit::RewardedVideo || !REWARDED_AD_REQUESTER_CALLBACK) return;
    PendingCallback pending = std::move(REWARDED_AD_REQUESTER_CALLBACK);
    REWARDED_AD_REQUESTER_CALLBACK = {};
    pending.Answer(AdResponseData(REWARDED_AD_REQUESTER_PLACEMENT_NAME, LATEST_REWARDED_AD_RESPONSE_TYPE));
}

Subscription AdsManager::SubscribeToAdAvailability(const Object* owner, AdAvailabilityCallback callback) {
    return AD_AVAILABILITY_SUBSCRIBERS.Add(owner, std::move(callback));
}

void AdsManager::UnSubscribeToAdAvailability(const Object* owner) {
    AD_AVAILABILITY_SUBSCRIBERS.RemoveOwner(owner);
}

void AdsManager::OnRewardedVideoAdAvailable() {
    TellSubscribers();
}
void AdsManager::OnRewardedVideoAdUnavailable() {
    TellSubscribers();
}

void AdsManager::TellSubscribers() {
    if (AD_AVAILABILITY_SUBSCRIBERS.HasHandlers())
        AD_AVAILABILITY_SUBSCRIBERS.Invoke(IsRewardedVideoAvailable());
}

void AdsManager::Update() {
    if (!is_ready) return;
    float now = Time::unscaledTime();
    // After a tell at 12.0 seconds, 12.6 returns here and 13.0 tells again. Subscribers hear the
    // state even when it has not changed, so their handlers must bear repeats.
    if (now - last_check_time < 1.0f) return;
    last_check_time = now;
    TellSubscribers();
}

}  // namespace lumette
