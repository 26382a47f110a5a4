/*
 * In-process services that log what they are asked and answer through callbacks posted to the
 * world, following the script. The publisher plays at most one video at a time: ShowRewardedVideo
 * starts it and posts its outcome, and CloseVideo ends it whether the player or the script asks. A
 * serial number ties each posted outcome to its own video, so a late one cannot touch its
 * successor. The level notifications share one path, which logs the text and then posts the
 * caller's continuation.
 */
#include "engine/services/LocalServices.h"

#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "engine/services/VideoPlaceholder.h"

namespace lumette {

Services::Services(World& world)
    : publisher_(std::make_unique<LocalPublisher>(world)),
      mediation_(std::make_unique<LocalAdMediation>()),
      analytics_(std::make_unique<LocalAnalytics>()) {}

void LocalPublisher::Record(std::string what) {
    log.push_back(std::move(what));
    // One entry goes in per call, so dropping one from the front is enough to hold the limit.
    if (log.size() > kKeptEntries) log.pop_front();
}

void LocalPublisher::Initialize(std::function<void()> onReady) {
    ++initializeCalls;
    Record("initialize");
    // With no delay scripted, or an empty callback, the call is still counted and logged but
    // nothing is posted.
    if (!script.readyDelay || !onReady) return;
    world_.Post(std::move(onReady), *script.readyDelay);
}

void LocalPublisher::ShowRewardedVideo(const std::string& placementName) {
    Record("video " + placementName);
    if (playing_) return;               // one video at a time
    VideoPlaceholder::Install(world_);  // the stand-in's player on screen
    playing_ = true;
    rewarded_ = false;
    placement_ = placementName;
    videoEnds_ = world_.time().unscaledTime + script.videoSeconds;
    // Both a new start and a close move the serial on. A first video gets 1, closing it makes 2
    // and the next video gets 3, so the first one's pending callback still holds 1 and does
    // nothing.
    int serial = ++videoSerial_;
    switch (script.videoOutcome) {
        // playing_ stays true here until CloseVideo is called, and further requests are turned
        // away until then.
        case VideoOutcome::NeverAnswers:
            break;
        case VideoOutcome::ClosedEarly:
            world_.Post(
                [this, serial] {
                    if (serial == videoSerial_ && playing_) CloseVideo();
                },
                script.videoSeconds * 0.5f);
            break;
        case VideoOutcome::RewardedThenClosed:
            world_.Post(
                [this, serial] {
                    if (serial != videoSerial_ || !playing_) return;
                    rewarded_ = true;
                    RewardInfo info;
                    info.hasDetails = script.rewardDetails;
                    info.placementName = placement_;
                    info.rewardName = placement_;
                    onRewarded.Invoke(info);
                    // The close is posted separately, so the reward handlers finish before
                    // onAdClosed is raised. The check is repeated because the video may have been
                    // closed in between.
                    world_.Post([this, serial] {
                        if (serial == videoSerial_ && playing_) CloseVideo();
                    });
                },
                script.videoSeconds);
            break;
    }
}

float LocalPublisher::videoSecondsLeft() const {
    if (!playing_) return 0;
    double left = videoEnds_ - world_.time().unscaledTime;
    return left > 0 ? static_cast<float>(left) : 0;
}

void LocalPublisher::CloseVideo() {
    if (!playing_) return;
    // State is settled before the event goes out, so a handler may start the next video at once,
    // and a repeated CloseVideo does nothing.
    playing_ = false;
    ++videoSerial_;
    onAdClosed.Invoke(AdUnit::RewardedVideo);
}

void LocalPublisher::SendClose(AdUnit unit) {
    onAdClosed.Invoke(unit);
}

void LocalPublisher::Notify(const std::string& what, std::function<void()> done) {
    Record(what);
    // Without an answer the request is only logged, and whatever waits in done does not run.
    if (!script.notificationsAnswer || !done) return;
    world_.Post(std::move(done), script.notificationDelay);
}

void LocalPublisher::LevelStarted(int level, std::function<void()> done) {
    Notify(fmt("level_started {0}", level), std::move(done));
}
void LocalPublisher::LevelCompleted(int level, const std::string&, std::function<void()> done) {
    Notify(fmt("level_completed {0}", level), std::move(done));
}
void LocalPublisher::LevelFailed(int level, const std::string&, std::function<void()> done) {
    Notify(fmt("level_failed {0}", level), std::move(done));
}
void LocalPublisher::LevelRevived(int level, std::function<void()> done) {
    Notify(fmt("level_revived {0}", level), std::move(done));
}
void LocalPublisher::LevelSkipped(int level, std::function<void()> done) {
    Notify(fmt("level_skipped {0}", level), std::move(done));
}
void LocalPublisher::RewardedVideoChancePassed(std::function<void()> done) {
    Notify("chance_passed", std::move(done));
}

void LocalAnalytics::DesignEvent(const std::string& name, float value) {
    // Throws before storing, so events holds only what was sent successfully.
    if (failSends) throw std::runtime_error("analytics service unreachable");
    events.push_back({name, value});
    if (events.size() > kKeptEntries) events.pop_front();
}

}  // namespace lumette
