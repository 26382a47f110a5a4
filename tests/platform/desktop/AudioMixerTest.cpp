/*
 * Mixes constant tones, whose output level can be worked out by hand, to check how voices add up,
 * replace each other and end. A source's clip is keyed by a number and reports its end once, while
 * one-shots come and go unreported.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/desktop/AudioMixer.h"

namespace lumette::desktop {
namespace {

std::shared_ptr<AudioClip> Tone(size_t frames, float level) {
    auto clip = std::make_shared<AudioClip>();
    // Two samples to a frame, for left and right.
    clip->samples.assign(frames * 2, level);
    return clip;
}

std::vector<float> Mix(AudioMixer& mixer, size_t frames) {
    std::vector<float> out(frames * 2, 0.0f);
    mixer.Mix(out.data(), frames);
    return out;
}

TEST(AudioMixer, OneShotsOverlapASourcesClipAndEndOnTheirOwn) {
    AudioMixer mixer;
    mixer.AddClip("coin", Tone(100, 0.2f));
    mixer.AddClip("music", Tone(1000, 0.1f));
    EXPECT_FALSE(mixer.PlayOneShot("missing", 1, 1));
    ASSERT_TRUE(mixer.Play(7, "music", 1, 1, true));
    ASSERT_TRUE(mixer.PlayOneShot("coin", 0.5f, 1, 7));
    auto both = Mix(mixer, 50);
    // The coin adds 0.2 at half volume to the music's 0.1, and tanh bends the sum of 0.2 to about
    // 0.197.
    EXPECT_NEAR(both[0], std::tanh(0.1f + 0.1f), 1e-4);
    Mix(mixer, 60);  // the one-shot runs out
    EXPECT_EQ(mixer.voiceCount(), 1u);
    EXPECT_TRUE(mixer.TakeFinished().empty()) << "a one-shot ending is not the source's clip ending";
    auto musicOnly = Mix(mixer, 10);
    EXPECT_NEAR(musicOnly[0], std::tanh(0.1f), 1e-4);
    mixer.Stop(7);
    EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST(AudioMixer, ASourcesClipReplacesItsLastAndReportsItsEnd) {
    AudioMixer mixer;
    mixer.AddClip("a", Tone(40, 0.3f));
    mixer.AddClip("b", Tone(40, -0.3f));
    mixer.Play(3, "a", 1, 1, false);
    mixer.Play(3, "b", 1, 1, false);
    EXPECT_EQ(mixer.voiceCount(), 1u);
    EXPECT_LT(Mix(mixer, 10)[0], 0.0f);
    mixer.Update(3, 0.0f, 2.0f);
    EXPECT_EQ(Mix(mixer, 5)[0], 0.0f) << "muted by the update";
    // The first 10 frames left 30, and 20 at double speed cover 40.
    Mix(mixer, 20);  // 30 frames at double speed finish the clip
    EXPECT_EQ(mixer.TakeFinished(), std::vector<uint64_t>{3});
    EXPECT_TRUE(mixer.TakeFinished().empty());
}

TEST(AudioMixer, AFullMixerDropsTheOldestOneShotButKeepsLoops) {
    AudioMixer mixer;
    mixer.AddClip("tick", Tone(1000, 0.01f));
    mixer.Play(1, "tick", 1, 1, true);
    // The loop holds one voice, so the last six of these each push out an older one-shot.
    for (size_t i = 0; i < AudioMixer::kMaxVoices + 5; ++i) EXPECT_TRUE(mixer.PlayOneShot("tick", 1, 1));
    EXPECT_EQ(mixer.voiceCount(), AudioMixer::kMaxVoices);
    mixer.Stop(1);
    EXPECT_EQ(mixer.voiceCount(), AudioMixer::kMaxVoices - 1) << "the loop survived the crowd";
    // Loud sums stay inside the sample range.
    for (float s : Mix(mixer, 8)) EXPECT_LE(std::abs(s), 1.0f);
}

}  // namespace
}  // namespace lumette::desktop
