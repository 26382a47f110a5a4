#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/web/CanvasSize.h"
#include "platform/web/SyncQueue.h"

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
