#pragma once
// Local stand-ins for the outside services. They answer in the frame loop, never inside the asking call,
// and tests script them: ready after a delay or never, video available or not, its outcome, no answer.
#include <cstddef>
#include <deque>
#include <optional>
#include <string>

#include "engine/services/Publisher.h"

namespace lumette {

class World;

enum class VideoOutcome {
    RewardedThenClosed,  // watched to the end
    ClosedEarly,         // closed before the reward
    NeverAnswers,        // no event ever comes
};

struct PublisherScript {
    std::optional<float> readyDelay = 0.1f;  // real seconds after Initialize; nullopt: never ready
    bool videoAvailable = true;
    VideoOutcome videoOutcome = VideoOutcome::RewardedThenClosed;
    float videoSeconds = 3;           // how long the placeholder "video" plays
    bool rewardDetails = true;        // whether the rewarded event carries placement details
    float notificationDelay = 0.05f;  // level notifications answer after this many real seconds
    bool notificationsAnswer = true;
};

// What the stand-in services were sent, kept for tests and the developer panel. A session sends a few
// entries every level and may last for hours, so only the newest are kept and memory stays flat.
inline constexpr std::size_t kKeptEntries = 256;

class LocalPublisher final : public IPublisher {
public:
    explicit LocalPublisher(World& world) : world_(world) {}
    PublisherScript script;

    void Initialize(std::function<void()> onReady) override;
    bool IsRewardedVideoAvailable() override { return script.videoAvailable && !playing_; }
    void ShowRewardedVideo(const std::string& placementName) override;
    void LevelStarted(int level, std::function<void()> done) override;
    void LevelCompleted(int level, const std::string& extra, std::function<void()> done) override;
    void LevelFailed(int level, const std::string& extra, std::function<void()> done) override;
    void LevelRevived(int level, std::function<void()> done) override;
    void LevelSkipped(int level, std::function<void()> done) override;
    void RewardedVideoChancePassed(std::function<void()> done) override;
    void ShowCrossPromotion() override { Record("cross_promotion"); }
    void ShowPrivacyPage() override { Record("privacy_page"); }

    // The placeholder video on screen: placement and real seconds left, for the front ends to draw.
    bool videoPlaying() const { return playing_; }
    const std::string& videoPlacement() const { return placement_; }
    float videoSecondsLeft() const;
    // The player pressed Close on the placeholder.
    void CloseVideo();
    // Sends a close event for another advert unit (tests: it must not answer a video request).
    void SendClose(AdUnit unit);

    int initializeCalls = 0;
    // "level_started 3", "video Revive_RV", ...: the newest `kKeptEntries` only.
    std::deque<std::string> log;

private:
    void Record(std::string what);
    void Notify(const std::string& what, std::function<void()> done);
    World& world_;
    bool playing_ = false;
    bool rewarded_ = false;
    std::string placement_;
    double videoEnds_ = 0;
    int videoSerial_ = 0;
};

class LocalAdMediation final : public IAdMediation {
public:
    void SetPauseGameFlag(bool pause) override { pause_ = pause; }
    bool PauseGameFlag() const override { return pause_; }
    // Tests and the developer panel: fire the availability events.
    void RaiseAvailable() { onRewardedVideoAvailable.Invoke(); }
    void RaiseUnavailable() { onRewardedVideoUnavailable.Invoke(); }

private:
    bool pause_ = false;
};

class LocalAnalytics final : public IAnalytics {
public:
    struct Event {
        std::string name;
        float value;
    };
    void DesignEvent(const std::string& name, float value) override;
    std::deque<Event> events;  // the newest `kKeptEntries` only
    bool failSends = false;    // tests: sending throws
};

}  // namespace lumette
