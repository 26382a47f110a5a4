/*
 * Feeds hand-built SDL mouse and finger events to one translator and checks the pointer events it
 * appends to a caller-owned vector. Sizes are set first, because window coordinates and finger
 * fractions are both turned into drawing pixels measured from the bottom left. The translator
 * remembers what is held between calls, so the order of the calls decides which ids come out and
 * which events are dropped.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/desktop/PointerEvents.h"

namespace lumette::desktop {
namespace {

using Kind = PointerEvent::Kind;

// SDL_Event is a union, so only the member that matches the type is filled. Every type other than
// motion is written as a left-button event.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
    }
    return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST(PointerEvents, TheMouseIsOneTouchInPixelsFromTheBottomLeft) {
    PointerEvents p;
    p.SetSizes(360, 640, 720, 1280);  // a high-density window
    std::vector<PointerEvent> out;
    p.Translate(Mouse(SDL_MOUSEMOTION, 10, 10), out);  // hovering is not a touch
    p.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 100, 40), out);
    p.Translate(Mouse(SDL_MOUSEMOTION, 110, 60), out);
    p.Translate(Mouse(SDL_MOUSEBUTTONUP, 120, 60), out);
    p.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID), out);  // SDL's copy of a finger
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].kind, Kind::begin);
    EXPECT_EQ(out[0].fingerId, PointerEvents::kMouseFinger);
    // The drawing is twice the window in each direction, so (100, 40) from the top left becomes
    // 200 across and 80 down, which is 1200 up from the bottom.
    EXPECT_EQ(out[0].position, Vec2(200, 1280 - 80));
    EXPECT_EQ(out[1].kind, Kind::move);
    EXPECT_EQ(out[2].kind, Kind::end);
    EXPECT_EQ(out[2].position, Vec2(240, 1280 - 120));
}

TEST(PointerEvents, FingersGetSmallIdsAndFocusLossCancelsThem) {
    PointerEvents p;
    p.SetSizes(100, 200, 100, 200);
    std::vector<PointerEvent> out;
    p.Translate(Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f), out);
    p.Translate(Finger(SDL_FINGERDOWN, 42, 0.1f, 0.9f), out);
    p.Translate(Finger(SDL_FINGERMOTION, 777, 0.3f, 0.3f), out);  // never came down
    p.Translate(Finger(SDL_FINGERUP, 9001, 0.5f, 0.5f), out);
    p.Translate(Finger(SDL_FINGERDOWN, 5, 0.2f, 0.2f), out);  // takes the freed id
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0].fingerId, 1);
    // Finger positions are fractions of the window: 0.5 of 100 is 50, and 0.25 of 200 is 50 down,
    // so 150 up.
    EXPECT_EQ(out[0].position, Vec2(50, 150));
    EXPECT_EQ(out[1].fingerId, 2);
    EXPECT_EQ(out[2].kind, Kind::end);
    EXPECT_EQ(out[2].fingerId, 1);
    EXPECT_EQ(out[3].fingerId, 1);

    out.clear();
    p.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1), out);
    out.clear();
    // Held at this point are the mouse, finger 42 under id 2 and finger 5 under the reused id 1.
    p.CancelAll(out);
    ASSERT_EQ(out.size(), 3u) << "the mouse and both fingers";
    for (const auto& e : out) EXPECT_EQ(e.kind, Kind::cancel);
    out.clear();
    p.Translate(Mouse(SDL_MOUSEBUTTONUP, 1, 1), out);
    p.Translate(Finger(SDL_FINGERUP, 42, 0.1f, 0.9f), out);
    EXPECT_TRUE(out.empty()) << "nothing ends twice";
}

}  // namespace
}  // namespace lumette::desktop
