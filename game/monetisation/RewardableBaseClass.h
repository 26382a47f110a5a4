#pragma once
// The base of every screen or track element that offers a rewarded video. It keeps the offer in step with
// the video's availability and routes the video's answer back to the offer.
#include <functional>

#include "engine/core/Component.h"
#include "game/monetisation/AdTypes.h"

namespace lumette {

class RewardableBaseClass : public Component {
public:
    // The first call only: refreshes with the current availability, then follows its changes. An offer
    // that reopens after CloseSystem or a disable uses the manual forms below.
    virtual void SetUp();
    virtual void VideoAdRewardedListener(const AdResponseData& response_data) = 0;
    virtual void RefreshAdVisuals(bool ad_available) = 0;
    // Stops following availability; derived closes call it.
    virtual void CloseSystem();

    void ManualSubscribeToAdAvailability() { SubscribeToAdAvailability(); }
    void ManualUnSubscribeToAdAvailability() { UnSubscribeToAdAvailability(); }
    // Asks for a video; the answer comes to VideoAdRewardedListener, and never once this offer is gone.
    void WatchAd(AdPlacementName ad_name);
    // Calls action after seconds_delay of game time, unless this offer is disabled first.
    void DoAfterTime(float seconds_delay, std::function<void()> action);

    bool isSetUp() const { return is_setup; }
    bool isSubscribed() const { return ad_sub_made; }
    // The wrapper must never call an offer that is off or gone; overrides call these.
    void OnDisable() override { UnSubscribeToAdAvailability(); }
    void OnDestroy() override { UnSubscribeToAdAvailability(); }

protected:
    void SubscribeToAdAvailability();
    void UnSubscribeToAdAvailability();
    // No wrapper (a scene played on its own) means no video.
    static bool IsRewardedVideoAvailable();

private:
    Routine AfterTime(float seconds_delay, std::function<void()> action);

    bool is_setup = false;
    bool ad_sub_made = false;
};

}  // namespace lumette
