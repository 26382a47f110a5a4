/*
 * Tests that sounds become a queue of requests for the platform instead of being played on the
 * spot. AudioSource calls and the frame step add requests to the world's AudioSystem, and
 * TakeRequests hands them over and empties the queue. When a clip ends is judged from a length
 * that the test sets beforehand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "support/TestWorld.h"

namespace lumette {
namespace {

class Audio : public TestWorld {
protected:
    AudioSystem& audio() { return world().System<AudioSystem>(); }
};

TEST_F(Audio, OneShotsAreQueuedForThePlatformWithSafeValues) {
    audio().PlayOneShot("level_win", 0.3f);
    // Volume 5 comes out as 1 and a NaN pitch as 1. The empty name after it makes no request, only
    // a log line, so three calls leave two requests.
    audio().PlayOneShot("coin", 5, std::nanf(""));
    audio().PlayOneShot("", 1);
    auto requests = audio().TakeRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].clip, "level_win");
    EXPECT_FLOAT_EQ(requests[0].volume, 0.3f);
    EXPECT_FLOAT_EQ(requests[1].volume, 1);
    EXPECT_FLOAT_EQ(requests[1].pitch, 1);
    EXPECT_TRUE(audio().TakeRequests().empty());
    EXPECT_EQ(audio().LogTexts(),
              (std::vector<std::string>{"one-shot level_win 0.3 1", "one-shot coin 1 1"}));
    EXPECT_TRUE(log.ContainsPart("without a clip"));
}

TEST_F(Audio, SourcePlaysUntilStoppedDisabledOrItsClipEnds) {
    auto* source = Make("Effects")->AddComponent<AudioSource>();
    source->clip = "music";
    source->loop = true;
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    source->PlayOneShot("splash", 0.5f);
    source->volume = 0.5f;
    // The frame turns the changed volume into an update request; switching the object off then
    // queues the stop, which makes four in all.
    Step();
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    auto requests = audio().TakeRequests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].kind, AudioRequest::Kind::play);
    EXPECT_TRUE(requests[0].loop);
    EXPECT_EQ(requests[1].kind, AudioRequest::Kind::oneShot);
    EXPECT_EQ(requests[2].kind, AudioRequest::Kind::update);
    EXPECT_FLOAT_EQ(requests[2].volume, 0.5f);
    EXPECT_EQ(requests[3].kind, AudioRequest::Kind::stop);
    EXPECT_EQ(requests[3].sourceId, source->InstanceId());

    audio().SetClipLength("jingle", 0.5f);
    source->gameObject()->SetActive(true);
    source->clip = "jingle";
    source->loop = false;
    source->Play();
    // With loop off, 0.4 s is still short of the clip's 0.5 s and 0.6 s is past it.
    Advance(0.4f);
    EXPECT_TRUE(source->isPlaying());
    Advance(0.2f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(audio().PlayCount("jingle"), 1);
}

}  // namespace
}  // namespace lumette
