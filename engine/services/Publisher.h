#pragma once
// The outside services the game calls. Real SDKs would sit behind these; the game ships stand-ins.
#include <functional>
#include <string>

#include "engine/core/Callback.h"

namespace lumette {

// Which advert unit an ad-closed event is about.
enum class AdUnit { RewardedVideo, Interstitial, Banner };

// What the rewarded event carries, when the service reports details.
struct RewardInfo {
    bool hasDetails = true;
    std::string placementName;
    std::string rewardName;
    int rewardAmount = 1;
};

class IPublisher {
public:
    virtual ~IPublisher() = default;
    // Asks the service to initialise; onReady runs once it is ready (possibly never).
    virtual void Initialize(std::function<void()> onReady) = 0;
    virtual bool IsRewardedVideoAvailable() = 0;
    virtual void ShowRewardedVideo(const std::string& placementName) = 0;
    Callback<const RewardInfo&> onRewarded;
    Callback<AdUnit> onAdClosed;

    // Level progress notifications; the game continues in done.
    virtual void LevelStarted(int level, std::function<void()> done) = 0;
    virtual void LevelCompleted(int level, const std::string& extra, std::function<void()> done) = 0;
    virtual void LevelFailed(int level, const std::string& extra, std::function<void()> done) = 0;
    virtual void LevelRevived(int level, std::function<void()> done) = 0;
    virtual void LevelSkipped(int level, std::function<void()> done) = 0;
    virtual void RewardedVideoChancePassed(std::function<void()> done) = 0;
    virtual void ShowCrossPromotion() = 0;
    virtual void ShowPrivacyPage() = 0;
};

class IAdMediation {
public:
    virtual ~IAdMediation() = default;
    virtual void SetPauseGameFlag(bool pause) = 0;
    virtual bool PauseGameFlag() const = 0;
    Callback<> onRewardedVideoAvailable;
    Callback<> onRewardedVideoUnavailable;
};

class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    // May throw when the event cannot be sent; callers log and go on.
    virtual void DesignEvent(const std::string& name, float value) = 0;
};

}  // namespace lumette
