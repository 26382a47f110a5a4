#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "platform/web/CanvasSize.h"
#include "platform/web/SyncQueue.h"
#include "platform/web/WavLength.h"

namespace lumette::web {
namespace {

TEST(WebCanvasSize, SharpOnDenseScreensWithinThePixelBudget) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double w, h, ratio;
        int pw, ph;
    } cases[] = {
        {360, 640, 3, 1080, 1920},   {360, 640, 1, 360, 640}, {360, 640, 0, 360, 640},
        {360, 640, nan, 360, 640},   {0, 0, 2, 2, 2},         {-10, 640, 1, 1, 640},
        {1e12, 1e12, 1, 1440, 1440},  // scaled to the budget, square kept square
    };
    for (const auto& c : cases) {
        PixelSize s = CanvasPixels(c.w, c.h, c.ratio);
        EXPECT_EQ(s.width, c.pw) << c.w << "x" << c.h << "@" << c.ratio;
        EXPECT_EQ(s.height, c.ph) << c.w << "x" << c.h << "@" << c.ratio;
    }
    // A tablet at ratio 2 is over the budget: fewer pixels, the same shape.
    PixelSize big = CanvasPixels(1024, 1366, 2);
    EXPECT_LE(static_cast<double>(big.width) * big.height, kMaxCanvasPixels);
    EXPECT_NEAR(static_cast<double>(big.width) / big.height, 1024.0 / 1366.0, 0.002);
}

std::string U32(uint32_t v) {
    return {static_cast<char>(v & 0xff), static_cast<char>(v >> 8 & 0xff), static_cast<char>(v >> 16 & 0xff),
            static_cast<char>(v >> 24 & 0xff)};
}
std::string Chunk(const std::string& id, const std::string& body, uint32_t declared) {
    return id + U32(declared) + body + (body.size() % 2 ? std::string(1, '\0') : "");
}
std::string Fmt(uint32_t byteRate) {
    // PCM, stereo, 44100 Hz, the byte rate as given, block 4, 16 bits.
    return Chunk("fmt ",
                 std::string("\1\0\2\0", 4) + U32(44100) + U32(byteRate) + std::string("\4\0\20\0", 4), 16);
}
std::string Riff(const std::string& chunks) {
    return "RIFF" + U32(static_cast<uint32_t>(chunks.size() + 4)) + "WAVE" + chunks;
}

TEST(WebWavLength, ReadsThePlayingTimeAndRefusesBrokenHeaders) {
    const std::string second(1000, 'x');
    const struct {
        const char* what;
        std::string bytes;
        float seconds;  // < 0: refused
    } cases[] = {
        {"plain", Riff(Fmt(1000) + Chunk("data", second, 1000)), 1.0f},
        {"odd chunk before fmt", Riff(Chunk("LIST", "abc", 3) + Fmt(500) + Chunk("data", second, 1000)),
         2.0f},
        {"data cut short", Riff(Fmt(1000) + Chunk("data", second.substr(0, 250), 1000)), 0.25f},
        {"data size too big", Riff(Fmt(1000) + Chunk("data", second, 0xffffffffu)), 1.0f},
        {"no fmt", Riff(Chunk("data", second, 1000)), -1},
        {"zero byte rate", Riff(Fmt(0) + Chunk("data", second, 1000)), -1},
        {"short fmt", Riff(Chunk("fmt ", "abcd", 4) + Chunk("data", second, 1000)), -1},
        {"fmt past the end", Riff(Chunk("fmt ", "", 16)), -1},
        {"huge skip", Riff(Chunk("JUNK", "", 0xfffffff0u) + Fmt(1000)), -1},
        {"not a wav", "RIFX" + std::string(40, '\0'), -1},
        {"empty", "", -1},
    };
    for (const auto& c : cases) {
        auto s = WavSeconds(c.bytes);
        if (c.seconds < 0) {
            EXPECT_FALSE(s.has_value()) << c.what;
        } else {
            ASSERT_TRUE(s.has_value()) << c.what;
            EXPECT_NEAR(*s, c.seconds, 1e-4) << c.what;
        }
    }
}

TEST(WebWavLength, EveryGameSoundHasALength) {
    int count = 0;
    const std::filesystem::path folder = std::filesystem::path(LUMETTE_CONTENT_DIR) / "sounds";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".wav") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        auto s = WavSeconds(bytes.str());
        ASSERT_TRUE(s.has_value()) << entry.path();
        EXPECT_GT(*s, 0.01f) << entry.path();
        EXPECT_LT(*s, 60.0f) << entry.path();
        ++count;
    }
    EXPECT_GT(count, 0);
}

TEST(WebSyncQueue, SavesDuringASyncAreCarriedByOneMoreSync) {
    SyncQueue q;
    EXPECT_TRUE(q.Request());   // first save: sync now
    EXPECT_FALSE(q.Request());  // saves while it runs wait...
    EXPECT_FALSE(q.Request());
    EXPECT_TRUE(q.Finished(true));  // ...and one more sync takes them all
    EXPECT_FALSE(q.Finished(true));
    EXPECT_FALSE(q.running());
    EXPECT_TRUE(q.Request());
    EXPECT_FALSE(q.Finished(false));  // a failure with nothing waiting: the next save tries again
    EXPECT_EQ(q.failures(), 1);
    EXPECT_TRUE(q.Request());
}

}  // namespace
}  // namespace lumette::web
