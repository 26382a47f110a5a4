/*
 * Tests how presses, moves and lifts become the touches that game code reads frame by frame.
 * Events reach the InputSystem between frames, and TouchProbe's Update writes down each finger and
 * phase it sees, so a test can compare the whole sequence. The fixture's Touch helpers and Drag
 * run frames themselves, while calls on input() only queue events until the next Step.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "support/TestWorld.h"

namespace lumette {
namespace {

// Notes what Update sees each frame, as a touch router would.
class TouchProbe : public Component {
    LUMETTE_COMPONENT(TouchProbe)
public:
    std::vector<std::string> seen;
    Vec2 moved{0, 0};
    void Update() override {
        for (int i = 0; i < Input::touchCount(); ++i) {
            Touch t = Input::GetTouch(i);
            seen.push_back(std::to_string(t.fingerId) + " " + EnumName(t.phase));
            moved += t.deltaPosition;
        }
    }
};

class Touches : public TestWorld {
protected:
    TouchProbe* probe = nullptr;
    void SetUp() override {
        TestWorld::SetUp();
        probe = Make("Router")->AddComponent<TouchProbe>();
        // Runs an empty frame first, so that the probe is already in the loop when a test's first
        // touch arrives.
        Step();
    }
};

TEST_F(Touches, HeldFingerIsStationaryOrMovedFrameByFrame) {
    TouchDown(100, 200);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(100, 200));
    Step();
    TouchMove(130, 190);
    // The delta is measured from the last frame's position, (130 - 100, 190 - 200), while
    // startPosition keeps the point of the press.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(30, -10));
    EXPECT_EQ(Input::GetTouch(0).startPosition, Vec2(100, 200));
    TouchUp();
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"0 began", "0 stationary", "0 moved", "0 ended"}));

    probe->seen.clear();
    probe->moved = {0, 0};
    Drag({0, 0}, {90, 30}, 3, 1);
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"1 began", "1 moved", "1 moved", "1 moved", "1 ended"}));
    // However the three moves divide the way, their deltas have to add up to the full drag.
    EXPECT_EQ(probe->moved, Vec2(90, 30));
}

TEST_F(Touches, CancelledTouchCountsAsEnded) {
    TouchDown(10, 10);
    TouchCancel();
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::cancelled);
    EXPECT_TRUE(t.IsEnded());
    // The touch also reads as mouse button 0, and a cancel releases that button as a lift does.
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::GetTouch(0).fingerId, -1);  // out of range reads as no touch
    EXPECT_TRUE(Input::GetTouch(0).IsEnded());
}

TEST_F(Touches, FingerUpBeforeAFrameStillShowsBeganThenEnded) {
    input().BeginTouch(3, {50, 60});
    input().MoveTouch(3, {55, 60});
    input().EndTouch(3, {58, 60});
    input().BeginTouch(4, {500, 600});  // a second finger is independent
    // All of finger 3's events are in before this frame. The first frame shows only its start, the
    // second its end, and by the third it is gone.
    Step();
    Step();
    Step();
    EXPECT_EQ(probe->seen,
              (std::vector<std::string>{"3 began", "4 began", "3 ended", "4 stationary", "4 stationary"}));
    EXPECT_EQ(input().FindTouch(3), nullptr);
}

TEST_F(Touches, AClaimedFingerReadsCancelledThenIsGoneUntilItLifts) {
    TouchDown(10, 10, 1);
    TouchDown(500, 10, 2);
    input().Claim(1);
    input().Claim(7);  // no such finger: nothing to claim
    EXPECT_FALSE(input().claimed(7));
    Step();
    TouchMove(20, 10, 1);  // a claimed finger's moves and its lifting are dropped
    TouchUp(1);
    // The lift is hidden from the game but still ends the claim, so the same id can come down
    // again as a fresh touch.
    EXPECT_FALSE(input().claimed(1));
    TouchDown(30, 30, 1);  // down again, it is the game's
    Step();
    // Finger 2 adds an entry in each frame, so the frames of finger 1's hidden move and lift show
    // "2 stationary" alone. When finger 1 returns it is listed after finger 2, since it is now the
    // later touch.
    EXPECT_EQ(probe->seen,
              (std::vector<std::string>{"1 began", "1 stationary", "2 began", "1 cancelled", "2 stationary",
                                        "2 stationary", "2 stationary", "2 stationary", "1 began",
                                        "2 stationary", "1 stationary"}));
}

TEST_F(Touches, MouseActsAsOneTouch) {
    input().MouseMove({5, 5});  // hovering is not a touch
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    input().MouseDown({20, 30});
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    input().MouseMove({25, 30});
    Step();
    EXPECT_EQ(Input::mousePosition(), Vec2(25, 30));
    // The mouse has a finger id of its own, so code that tracks touches by id can follow it like a
    // finger.
    EXPECT_EQ(Input::GetTouch(0).fingerId, InputSystem::kMouseFingerId);
    input().MouseUp({25, 30});
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
}

}  // namespace
}  // namespace lumette
