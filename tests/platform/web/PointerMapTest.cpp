#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/web/PointerMap.h"

namespace lumette::web {
namespace {

using Kind = PointerEvent::Kind;

// A phone page: 360 × 640 CSS pixels drawn at a device pixel ratio of 3.
PointerMap Phone() {
    PointerMap map;
    map.SetCanvas(360, 640, 1080, 1920);
    return map;
}

TEST(WebPointerMap, CssPixelsFromTopLeftBecomeDrawingPixelsFromBottomLeft) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double x, y;
        Vec2 pixels;
    } cases[] = {
        {0, 0, {0, 1920}},    {360, 640, {1080, 0}}, {180, 320, {540, 960}}, {10, 630, {30, 30}},
        {-50, -5, {0, 1920}}, {900, 900, {1080, 0}},  // a drag off the canvas keeps to its edge
        {nan, nan, {0, 0}},
    };
    PointerMap map = Phone();
    for (const auto& c : cases) {
        Vec2 p = map.ToPixels(c.x, c.y);
        EXPECT_FLOAT_EQ(p.x, c.pixels.x) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(p.y, c.pixels.y) << c.x << "," << c.y;
    }
}

TEST(WebPointerMap, TouchesGetSmallStableIdsAndOnlyRealChangesReport) {
    PointerMap map = Phone();
    std::vector<PointerEvent> out;
    map.TouchStart(90001, 10, 10, out);
    map.TouchStart(90002, 20, 20, out);
    map.TouchStart(90002, 30, 30, out);  // repeated start of a finger already down
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].fingerId, 1);
    EXPECT_EQ(out[1].fingerId, 2);
    out.clear();

    map.TouchMove(90002, 20, 20, out);  // unchanged: browsers repeat every touch in each move
    map.TouchMove(90002, 40, 20, out);
    map.TouchMove(777, 40, 20, out);  // never started
    map.TouchEnd(90001, 11, 11, out);
    map.TouchEnd(90001, 11, 11, out);  // already lifted
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].kind, Kind::move);
    EXPECT_EQ(out[0].fingerId, 2);
    EXPECT_FLOAT_EQ(out[0].position.x, 120);
    EXPECT_EQ(out[1].kind, Kind::end);
    EXPECT_EQ(out[1].fingerId, 1);
    out.clear();

    map.TouchStart(5, 1, 1, out);  // the freed id is reused
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].fingerId, 1);
    EXPECT_EQ(map.fingersDown(), 2);
}

TEST(WebPointerMap, TheMouseIsFingerZeroAndNeverDoublesATouch) {
    PointerMap map = Phone();
    std::vector<PointerEvent> out;
    map.MouseMove(5, 5, out);         // hovering is not a touch
    map.MouseDown(2, 5, 5, out);      // right button
    map.MouseDown(0, 100, 100, out);  // left button
    map.MouseDown(0, 100, 100, out);  // already down
    map.MouseMove(120, 100, out);
    map.MouseUp(0, 120, 100, out);
    map.MouseUp(0, 120, 100, out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].kind, Kind::begin);
    EXPECT_EQ(out[1].kind, Kind::move);
    EXPECT_EQ(out[2].kind, Kind::end);
    for (const auto& e : out) EXPECT_EQ(e.fingerId, PointerMap::kMouseFinger);
    out.clear();

    map.TouchStart(1, 50, 50, out);
    map.MouseDown(0, 50, 50, out);  // the browser's mouse copy of the tap
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].fingerId, 1);
    EXPECT_FALSE(map.mouseDown());
}

TEST(WebPointerMap, HidingThePageCancelsEverythingHeldAndFingersAreBounded) {
    PointerMap map = Phone();
    std::vector<PointerEvent> out;
    for (long id = 0; id < PointerMap::kMaxFingers + 3; ++id) map.TouchStart(id, 1, 1, out);
    EXPECT_EQ(map.fingersDown(), PointerMap::kMaxFingers);
    out.clear();
    map.CancelAll(out);
    EXPECT_EQ(out.size(), static_cast<size_t>(PointerMap::kMaxFingers));
    for (const auto& e : out) EXPECT_EQ(e.kind, Kind::cancel);
    EXPECT_EQ(map.fingersDown(), 0);
    out.clear();
    map.TouchEnd(0, 1, 1, out);  // the lift after the cancel says nothing more
    EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace lumette::web
