#pragma once
// The single gateway to the publisher's rewarded video. One request is pending at a time; its answer
// comes once, after the video closes. A new request answers the one still waiting with FAIL. Availability
// goes to every subscriber on each mediation event and at least once a second.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/services/Publisher.h"
#include "game/monetisation/AdTypes.h"

namespace lumette {

class AdsManager : public Component {
    LUMETTE_COMPONENT(AdsManager)
public:
    static Ref<AdsManager> instance;

    bool DEFAULT_EDITOR_AD_AVAILABILITY = true;
    AdResponseType DEFAULT_EDITOR_AD_AVAILABILITY_RESPONSE = AdResponseType::SUCCESS;
    std::string REWARDED_AD_REQUESTER_PLACEMENT_NAME;

    template <class V>
    void Fields(V& v) {
        v("DEFAULT_EDITOR_AD_AVAILABILITY", DEFAULT_EDITOR_AD_AVAILABILITY);
        v("DEFAULT_EDITOR_AD_AVAILABILITY_RESPONSE", DEFAULT_EDITOR_AD_AVAILABILITY_RESPONSE);
    }

    void Awake() override;
    void Update() override;

    void SetUp();
    bool IsRewardedVideoAvailable();
    // The answer goes to callback unless owner (when given) is gone by then.
    void ShowRewardedVideo(AdPlacementName placement_name, AdResponseCallback callback,
                           const Object* owner = nullptr);
    void ShowRewardedVideo(const std::string& placement_name, AdResponseCallback callback,
                           const Object* owner = nullptr);
    Subscription SubscribeToAdAvailability(const Object* owner, AdAvailabilityCallback callback);
    void UnSubscribeToAdAvailability(const Object* owner);
    size_t availabilitySubscriberCount() const { return AD_AVAILABILITY_SUBSCRIBERS.Count(); }
    bool isReady() const { return is_ready; }

    void VideoAdRewardedListener(const RewardInfo& info);
    void OnAdClosedListener(AdUnit adUnit);
    void OnRewardedVideoAdAvailable();
    void OnRewardedVideoAdUnavailable();

private:
    void TellSubscribers();

    bool is_ready = false;
    AdResponseType LATEST_REWARDED_AD_RESPONSE_TYPE = AdResponseType::SUCCESS;
    std::string temp_ad_name;
    // The pending request's answer; it is dropped if its owner goes first.
    struct PendingCallback {
        AdResponseCallback fn;
        std::weak_ptr<Object*> owner;
        bool hasOwner = false;
        explicit operator bool() const { return static_cast<bool>(fn); }
        void Answer(const AdResponseData& data);
    };
    PendingCallback REWARDED_AD_REQUESTER_CALLBACK;
    Callback<bool> AD_AVAILABILITY_SUBSCRIBERS;
    float last_check_time = 0;
    long long request_serial_ = 0;
};

}  // namespace lumette
