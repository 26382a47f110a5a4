/*
 * Feeds batches of pointer events into the input system and checks, after a Step for each batch,
 * the phase and position of the touch with the same id.
 */
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/input/PointerEvent.h"
#include "support/TestWorld.h"

namespace lumette {
namespace {

class PointerEvents : public TestWorld {};

TEST_F(PointerEvents, EachKindBecomesItsTouchPhase) {
    using Kind = PointerEvent::Kind;
    FeedPointerEvents(input(), {{Kind::begin, 1, {10, 20}}, {Kind::begin, 2, {30, 40}}});
    Step();
    // Both touches change in one batch, which shows that ids keep them apart. Only the phase is
    // checked for the cancelled touch, not its position.
    FeedPointerEvents(input(), {{Kind::move, 1, {15, 25}}, {Kind::cancel, 2, {0, 0}}});
    Step();
    ASSERT_NE(input().FindTouch(1), nullptr);
    EXPECT_EQ(input().FindTouch(1)->phase, TouchPhase::moved);
    EXPECT_EQ(input().FindTouch(1)->position, Vec2(15, 25));
    ASSERT_NE(input().FindTouch(2), nullptr);
    EXPECT_EQ(input().FindTouch(2)->phase, TouchPhase::cancelled);
    FeedPointerEvents(input(), {{Kind::end, 1, {50, 60}}});
    Step();
    ASSERT_NE(input().FindTouch(1), nullptr);
    EXPECT_EQ(input().FindTouch(1)->phase, TouchPhase::ended);
    EXPECT_EQ(input().FindTouch(1)->position, Vec2(50, 60));
}

}  // namespace
}  // namespace lumette
