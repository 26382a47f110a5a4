/*
 * Decodes one real sound from the content folder at two device rates, checks its length and
 * loudness, then checks that a file that is not there gives an empty clip and a log line.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "platform/desktop/SdlAudio.h"

namespace lumette::desktop {
namespace {

TEST(SdlAudio, TheGamesSoundsReadAsStereoAtTheDeviceRate) {
    const std::string path = std::string(LUMETTE_CONTENT_DIR) + "/sounds/coin_sound.ogg";
    AudioClip at48 = SdlAudio::LoadClip(path, 48000);
    AudioClip at24 = SdlAudio::LoadClip(path, 24000);
    ASSERT_GT(at48.frames(), 1000u);
    EXPECT_EQ(at48.samples.size() % 2, 0u);
    // Half the rate should give half the frames; two percent of slack allows for resampling at the
    // ends.
    EXPECT_NEAR(static_cast<double>(at24.frames()), at48.frames() / 2.0, at48.frames() * 0.02);
    float peak = 0;
    for (float s : at48.samples) peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.05f) << "not silence";
    EXPECT_LE(peak, 1.0f);

    LogCapture log;
    EXPECT_EQ(SdlAudio::LoadClip(std::string(LUMETTE_CONTENT_DIR) + "/sounds/none.ogg", 48000).frames(), 0u);
    EXPECT_TRUE(log.ContainsPart("none.ogg cannot be read"));
}

}  // namespace
}  // namespace lumette::desktop
