/*
 * Decodes the game's own sounds and feeds the decoder broken ones. ReadFile hands raw bytes to
 * DecodeOgg, which answers bad input with an empty optional; LoadSoundFile starts from a path and
 * also logs the file's name when it fails.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/audio/SoundFile.h"
#include "engine/core/Log.h"

namespace lumette {
namespace {

// A file that cannot be opened gives an empty string and no error, so callers have to notice that
// themselves.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

const std::filesystem::path kSounds = std::filesystem::path(LUMETTE_CONTENT_DIR) / "sounds";

TEST(SoundFile, EveryGameSoundDecodesToAShortAudibleClip) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kSounds)) {
        EXPECT_EQ(entry.path().extension(), kSoundExtension) << "only sounds in " << kSounds;
        auto sound = DecodeOgg(ReadFile(entry.path()));
        ASSERT_TRUE(sound.has_value()) << entry.path();
        EXPECT_EQ(sound->channels, 1) << entry.path();
        EXPECT_EQ(sound->rate, 22050) << entry.path();
        EXPECT_GT(sound->seconds(), 0.01f) << entry.path();
        EXPECT_LT(sound->seconds(), 5.0f) << entry.path();
        int peak = 0;
        // Widened to int, a sample of -32768 has the absolute value 32768, which 16 signed bits
        // cannot hold.
        for (int16_t s : sound->samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 3000) << entry.path() << " is silence";
        ++count;
    }
    // Without a minimum an empty folder would pass, since the loop would check nothing.
    EXPECT_GE(count, 10);
}

TEST(SoundFile, BrokenFilesAreRefusedWithTheirName) {
    const std::string coin = ReadFile(kSounds / "coin_sound.ogg");
    // With more than 200 bytes, the cuts below at 60 bytes, a twentieth and three quarters all
    // leave an incomplete file that is not empty.
    ASSERT_GT(coin.size(), 200u);
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"not an ogg", std::string(400, 'x')},
        {"a WAV", "RIFF" + std::string(4, '\0') + "WAVEfmt " + std::string(200, '\1')},
        {"only the first page", coin.substr(0, 60)},
        {"headers cut short", coin.substr(0, coin.size() / 20)},
        {"cut in its sound", coin.substr(0, coin.size() * 3 / 4)},
    };
    for (const auto& c : cases) EXPECT_FALSE(DecodeOgg(c.bytes).has_value()) << c.what;
    EXPECT_TRUE(DecodeOgg(coin).has_value());

    LogCapture log;
    EXPECT_FALSE(LoadSoundFile((kSounds / "none.ogg").string()).has_value());
    EXPECT_TRUE(log.ContainsPart("none.ogg cannot be read"));
    const auto junk = std::filesystem::temp_directory_path() / "lumette_junk_sound.ogg";
    // The unnamed stream closes at the end of this statement, so the bytes are written out before
    // the file is loaded.
    std::ofstream(junk, std::ios::binary) << "not a sound";
    EXPECT_FALSE(LoadSoundFile(junk.string()).has_value());
    EXPECT_TRUE(log.ContainsPart("lumette_junk_sound.ogg is not a readable Ogg Vorbis file"));
    std::filesystem::remove(junk);
}

}  // namespace
}  // namespace lumette
