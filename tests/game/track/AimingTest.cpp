// Target framing (an orthographic camera keeping its targets in view) and touch aiming (a finger drags
// a sight; a ray through it finds what it is over).
#include <gtest/gtest.h>

#include "engine/physics/Colliders.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/shared/ReachedLedger.h"
#include "game/track/TrackTargets.h"
#include "game/track/WeaponControllerWidget.h"
#include "support/TestWorld.h"

namespace lumette {
namespace {

TEST(TargetFraming, TheBoxIsPaddedAndItsWidthOrHeightDecidesTheSize) {
    // The targets span x from -3 to 2 and y from 0 to 5. Padding of 0.5 on each side moves the
    // corner to (-3.5, -0.5) and makes both lengths 5 + 1 = 6. A single target has no span, so
    // padding of 2 gives 4.
    FramingBox box = FrameTargets({{1, 2}, {-3, 0}, {2, 5}}, 0.5f);
    EXPECT_EQ(box.min, Vec2(-3.5f, -0.5f));
    EXPECT_EQ(box.size, Vec2(6, 6));
    EXPECT_EQ(FrameTargets({}, 2).size, Vec2(0)) << "nothing to frame";
    EXPECT_EQ(FrameTargets({{4, 4}}, 2).size, Vec2(4)) << "one target: its padding alone";

    // The size is half the height the camera shows. By width that is 8 / 0.5 / 2 = 8, by height 2
    // / 2 = 1. With an aspect of 0 the width cannot be divided, so the height is used.
    const FramingBox wide{{0, 0}, {8, 2}};
    // The corner right of the viewport's diagonal: the width decides (over the aspect); else the height.
    EXPECT_FLOAT_EQ(FramingWantedSize(wide, 0.5f, {0.9f, 0.4f}), 8);
    EXPECT_FLOAT_EQ(FramingWantedSize(wide, 0.5f, {0.5f, 0.5f}), 8) << "on the diagonal counts as right";
    EXPECT_FLOAT_EQ(FramingWantedSize(wide, 0.5f, {0.3f, 0.4f}), 1);
    EXPECT_FLOAT_EQ(FramingWantedSize(wide, 0, {0.9f, 0.4f}), 1) << "no aspect: the height";

    struct Zoom {
        float current, wanted, seconds, speed, minimum, next;
    };
    // The step covers a share of the gap equal to seconds times speed, held between 0 and 1. 0.025
    // × 20 is half, so 10 goes to 15; 1 × 20 is cut to the whole way, 20; a negative time moves
    // nothing. In the third row the full step would reach 2, and the minimum lifts it to 8.
    for (const Zoom& z :
         {Zoom{10, 20, 0.025f, 20, 1, 15}, Zoom{10, 20, 1, 20, 1, 20}, Zoom{10, 2, 0.05f, 20, 8, 8},
          Zoom{10, 20, -1, 20, 1, 10}, Zoom{3, 3, 0.1f, 20, 1, 3}})
        EXPECT_FLOAT_EQ(FramingZoomStep(z.current, z.wanted, z.seconds, z.speed, z.minimum), z.next)
            << z.current << " -> " << z.wanted << " in " << z.seconds << " s";
}

// Fixes a tall 1080 by 1920 screen, because the expected camera sizes and the finger positions in
// pixels depend on it.
class Aiming : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        world().System<RenderWorld>().SetScreenSize({1080, 1920});
    }
};

TEST_F(Aiming, TheFramingCameraTurnsOrthographicStandsAtTheTargetsMiddleAndZoomsToThem) {
    GameObject* frame = Make("Frame");
    // The parent is moved and turned so that its frame differs from the world's; a camera placed
    // in world coordinates would miss the expected spot.
    frame->transform().localPosition = Vec3(5, 0, 20);
    frame->transform().localRotation = math::Euler(Vec3(0, 90, 0));  // a bend of the track
    GameObject* a = Make("A", frame);
    GameObject* b = Make("B", frame);
    GameObject* gone = Make("Gone", frame);
    a->transform().localPosition = Vec3(-1, 1, 0);
    b->transform().localPosition = Vec3(1, 3, 0);
    // Far away and switched off: if it were counted, both the middle and the size would be far
    // from what is expected.
    gone->transform().localPosition = Vec3(40, 40, 0);
    gone->SetActive(false);
    GameObject* view = Make("View", frame);
    auto* camera = view->AddComponent<Camera>();
    auto* framing = view->AddComponent<TrackTargets>();
    framing->targets = {&a->transform(), &b->transform(), &gone->transform()};
    framing->boundingBoxPadding = 0.5f;
    framing->minimumOrthographicSize = 1;
    framing->zoomSpeed = 5;
    camera->orthographicSize = 10;
    Step(1);
    EXPECT_TRUE(camera->orthographic());
    // The active targets stand at (-1, 1) and (1, 3), so their middle is (0, 2); the depth is a
    // fixed distance back.
    EXPECT_NEAR(glm::distance(view->transform().localPosition, Vec3(0, 2, TrackTargets::kCameraBack)), 0,
                1e-4f)
        << "in its parent's frame, the hidden target left out";
    // After one frame the zoom has started but need not have arrived; the exact size is checked
    // after three seconds.
    EXPECT_LT(camera->orthographicSize, 10);
    Advance(3);
    // A 3 × 3 box on a tall screen: its corner lies right of the diagonal, so the width over the aspect.
    EXPECT_NEAR(camera->orthographicSize, 3 / camera->aspect() / 2, 1e-3f);
    EXPECT_GE(ReachedLedger::Count("target_framing"), 1);

    // The box alone asks for about 2.67, so a minimum of 4 has to push the size back up.
    framing->minimumOrthographicSize = 4;
    Advance(0.5f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 4) << "never closer than its minimum";
}

TEST(TouchAiming, TheHandGoesTheFingersWayFasterTheFurtherItWentUpToFullSpeed) {
    struct Case {
        Vec2 first, last, velocity;
    };
    // Speed is the finger's distance over 100, capped at 1, times 2. A drag of 50 gives 1, and 100
    // and 300 both give 2. The drag (30, 40) is 50 long, so its speed of 1 is split as 0.6 and
    // 0.8.
    for (const Case& c :
         {Case{{0, 0}, {50, 0}, {1, 0}}, Case{{0, 0}, {0, -100}, {0, -2}}, Case{{10, 10}, {10, 310}, {0, 2}},
          Case{{5, 5}, {5, 5}, {0, 0}}, Case{{0, 0}, {30, 40}, {0.6f, 0.8f}}})
        EXPECT_NEAR(glm::distance(AimVelocity(c.first, c.last, 100, 2), c.velocity), 0, 1e-5f)
            << c.last.x << "," << c.last.y;
    EXPECT_EQ(AimVelocity({0, 0}, {5, 0}, 0, 2), Vec2(0)) << "no finger distance for full speed: no move";
}

TEST_F(Aiming, AFingerDragsTheSightWithinItsReachAndTheRayFindsWhatItIsOver) {
    GameObject* eye = Make("Eye");
    auto* camera = eye->AddComponent<Camera>();
    GameObject* board = Make("Board");
    board->transform().localPosition = Vec3(0, 0, 10);
    // Two targets on the aimed layer, one on another layer in front of the right one.
    auto target = [&](const std::string& name, Vec3 at, int layer) {
        GameObject* go = Make(name, board);
        go->layer = layer;
        go->transform().localPosition = at;
        auto* box = go->AddComponent<BoxCollider>();
        // The targets are triggers, so the aiming ray has to find triggers as well as solid
        // colliders.
        box->isTrigger = true;
        box->size = Vec3(1, 1, 0.2f);
        return box;
    };
    BoxCollider* middle = target("Middle", {0, 0, 0}, 9);
    BoxCollider* right = target("Right", {2, 0, 0}, 9);
    // Stands half a unit nearer than the right target, so a ray that ignored the layer mask would
    // stop here first.
    target("Screen", {2, 0, -0.5f}, 0);
    GameObject* sight = Make("Sight", board);
    sight->transform().localPosition = Vec3(0, 0, -1);
    GameObject* hand = Make("Hand", sight);
    auto* body = hand->AddComponent<Rigidbody>();
    auto* weapon = sight->AddComponent<WeaponControllerWidget>();
    weapon->main_camera = camera;
    weapon->aim_indicator = &hand->transform();
    weapon->Hand = &hand->transform();
    weapon->RightHandRigidbody = body;
    weapon->MOVEMENT_SPEED = 2;
    weapon->hand_reach = 2;
    weapon->layerMask = 1 << 9;
    Step(1);
    weapon->Activate(true);
    EXPECT_TRUE(weapon->PROCESS_TARGET_WAS_HIT);
    EXPECT_EQ(weapon->aimedCollider(), middle) << "aimed at once from where the sight stands";

    const float cx = 540, cy = 960;
    TouchDown(cx, cy);
    EXPECT_TRUE(weapon->fingerDown());
    TouchMove(cx + 300, cy);  // past the full-speed distance: full speed to the right
    // Half a second at the full speed of 2 moves the hand about 1; the tolerance allows for frame
    // steps.
    Advance(0.5f);
    EXPECT_NEAR(hand->transform().localPosition.x, 1, 0.1f);
    EXPECT_NEAR(hand->transform().localPosition.y, 0, 1e-4f);
    // Two more seconds would carry it to about 5 without the limit. At its reach of 2, one unit
    // before the board, the ray from the eye meets the board near x 2.2, inside the right target's
    // span of 1.5 to 2.5.
    Advance(2);
    EXPECT_NEAR(hand->transform().localPosition.x, 2, 1e-3f) << "held at its reach";
    EXPECT_EQ(weapon->aimedCollider(), right) << "the other layer's collider in front is not seen";
    EXPECT_EQ(weapon->TARGET_WAS_HIT.collider, right);
    TouchUp();
    EXPECT_FALSE(weapon->fingerDown());
    EXPECT_EQ(body->velocity, Vec3(0)) << "let go: the hand stops";
    // Kept to the end of the test: neither the touch on the button nor the aim being switched off
    // may move the hand from here.
    Vec3 held = hand->transform().localPosition;
    Advance(0.5f);
    EXPECT_EQ(hand->transform().localPosition, held);
    EXPECT_EQ(weapon->aimedCollider(), right) << "the last aim is kept for the shot";
    EXPECT_GE(ReachedLedger::Count("touch_aim"), 1);

    // A finger that comes down on a button is the button's, not the aim's.
    auto* canvas = Make("Canvas")->AddComponent<Canvas>();
    auto* rect = Make("Fire", canvas->gameObject())->AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = Vec2(0.5f, 0.1f);
    rect->sizeDelta = Vec2(400, 200);
    rect->gameObject()->AddComponent<Image>();
    Step(1);
    // A tenth of the height is 192, the button's middle, as its anchors put it at half the width
    // and a tenth of the height.
    TouchDown(cx, 1920 * 0.1f);
    EXPECT_FALSE(weapon->fingerDown());
    TouchUp();

    // Switched off: a held finger is let go and new ones are not taken.
    TouchDown(cx, cy);
    // The finger has to be held at this point, or the check after switching off would pass without
    // anything having been let go.
    ASSERT_TRUE(weapon->fingerDown());
    weapon->Activate(false);
    EXPECT_FALSE(weapon->fingerDown());
    TouchMove(cx - 300, cy);
    Advance(0.5f);
    EXPECT_EQ(hand->transform().localPosition, held);
    TouchUp();
}

}  // namespace
}  // namespace lumette
