#include <gtest/gtest.h>

#include "platform/desktop/Letterbox.h"

namespace lumette::desktop {
namespace {

TEST(Letterbox, APictureKeepsItsShapeInTheMiddleOfAnyWindow) {
    struct Case {
        const char* what;
        int pw, ph, ww, wh;
        PixelBox box;
    };
    const Case cases[] = {
        {"a phone's play in a wide window: bars left and right", 1080, 1920, 1280, 720, {437, 0, 405, 720}},
        {"a wide play in a phone's window: bars above and below", 1280, 720, 720, 1280, {0, 437, 720, 405}},
        {"the same shape, smaller: no bars", 1080, 1920, 540, 960, {0, 0, 540, 960}},
        {"the same size", 360, 640, 360, 640, {0, 0, 360, 640}},
        {"a window larger than the play: scaled up", 360, 640, 1000, 1280, {140, 0, 720, 1280}},
        {"nothing to show", 0, 640, 360, 640, {}},
        {"a window of no size", 360, 640, 0, 0, {}},
    };
    for (const Case& c : cases) {
        const PixelBox b = Letterbox(c.pw, c.ph, c.ww, c.wh);
        EXPECT_EQ(b, c.box) << c.what << ": got " << b.x << "," << b.y << " " << b.width << "x" << b.height;
        if (b.width > 0 && c.pw > 0) {
            EXPECT_NEAR(static_cast<double>(b.width) / b.height, static_cast<double>(c.pw) / c.ph, 0.01)
                << c.what;
            EXPECT_LE(b.x + b.width, c.ww) << c.what;
            EXPECT_LE(b.y + b.height, c.wh) << c.what;
        }
    }
}

TEST(Letterbox, TheGameDrawsAtTheWindowsSizeUnlessItKeepsAScreenOfItsOwn) {
    // A replay's recorded phone screen in a wide window: drawn (and shot) at the phone's size.
    EXPECT_EQ(GamePictureSize(360, 640, 1280, 720, false), (PixelBox{0, 0, 360, 640}));
    // The window is the game's screen: its size, whatever the world last heard.
    EXPECT_EQ(GamePictureSize(360, 640, 1280, 720, true), (PixelBox{0, 0, 1280, 720}));
    // No screen known yet: the window's.
    EXPECT_EQ(GamePictureSize(0, 0, 800, 600, false), (PixelBox{0, 0, 800, 600}));
}

}  // namespace
}  // namespace lumette::desktop
