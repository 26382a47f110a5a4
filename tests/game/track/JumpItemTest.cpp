#include <gtest/gtest.h>

#include "engine/spline/Spline.h"
#include "game/runners/CameraController.h"
#include "game/shared/ReachedLedger.h"
#include "game/track/JumpItemWidget.h"
#include "game/track/TrackFixture.h"

namespace lumette {
namespace {

TEST(JumpTiming, EachKindLastsAndLandsAsItShould) {
    struct Case {
        JumpType type;
        float distance;
        bool end_state;
        const char* trigger;
        float duration;
        float land_at;  // < 0: no "land"
    };
    for (const Case& c : {Case{JumpType::crouched_spin, 10, false, "jump", 3, 2.7f},
                          Case{JumpType::crouched_spin, 10, true, "jump", 3, -1},
                          Case{JumpType::flip_side_jump, 10, false, "side_air_jump", 1.13f, 0.83f},
                          Case{JumpType::flip_side_jump, 40, false, "side_air_jump", 1.13f, 0.83f},
                          Case{JumpType::left_run_on_wall, 10, false, "left_run_on_wall", 3, -1},
                          Case{JumpType::slide, 5, false, "slide", 1.5f, 1.2f},
                          Case{JumpType::slide, 0.5f, false, "slide", 0.15f, 0}}) {
        SCOPED_TRACE(JumpLedgerKey(c.type) + " over " + std::to_string(c.distance));
        JumpTiming t = JumpTimingFor(c.type, c.distance, c.end_state);
        EXPECT_EQ(t.trigger, c.trigger);
        EXPECT_NEAR(t.duration, c.duration, 1e-5);
        if (c.land_at < 0) {
            EXPECT_FALSE(t.land_at.has_value());
        } else {
            ASSERT_TRUE(t.land_at.has_value());
            EXPECT_NEAR(*t.land_at, c.land_at, 1e-5);
        }
    }
}

class JumpTest : public TrackTest {
protected:
    // A straight road of 100 along z, a jump as the first element landing `forward` further on.
    JumpItemWidget* Course(JumpType type, float forward) {
        Heroine();
        Managers();
        MakeLayout();
        StraightRoad();
        GameObject* go = Plain("Jump");
        go->AddComponent<LayoutDataWidget>()->section_length = forward + 2;
        auto* jump = go->AddComponent<JumpItemWidget>();
        jump->jumpType = type;
        jump->go_to_point = &Make("Landing", go)->transform();
        jump->position_go_to_pos_on_spline = true;
        jump->go_to_pos_forward_distance_on_main_spline = forward;
        jump->go_to_pos_x_displacement_on_main_spline = 0.5f;
        jump->jump_curve = AnimationCurve({{0, 0, 0, 0}, {0.5f, 1.5f, 0, 0}, {1, 0, 0, 0}});
        facts.multiplayer = false;
        Begin();
        manager->ActuallStartGamePlay();
        runner->StartMoving();
        return jump;
    }
};

TEST_F(JumpTest, HeroineFliesToTheLandingAndIsHandedBackOnce) {
    ReachedLedger::Reset();
    JumpItemWidget* jump = Course(JumpType::crouched_spin, 10);
    EXPECT_NEAR(jump->go_to_point->position().z, kStart + 10, 1e-3);  // placed by the layout
    EXPECT_NEAR(jump->go_to_point->position().x, 0.5f, 1e-3);
    jump->RunnerEntered("Player");
    EXPECT_TRUE(runner->movementTakenOver());
    EXPECT_FALSE(runner->HasMovementRoutine());
    Advance(1.5f);
    EXPECT_GT(runner->transform().position().y, 1.0f);  // up in the air halfway
    Advance(1.7f);
    EXPECT_FALSE(runner->movementTakenOver());
    ASSERT_TRUE(runner->HasMovementRoutine());
    EXPECT_NEAR(runner->distanceTravelled(), kStart + 10, 0.3f);
    EXPECT_NEAR(runner->calc_local_x, 0.5f, 1e-3);
    uint64_t routine = runner->ACTIVE_MOVEMENT_ROUTINE.id;
    jump->RunnerEntered("Player");  // already used: she runs on without a second take-over
    EXPECT_FALSE(runner->movementTakenOver());
    Advance(1);
    EXPECT_EQ(runner->ACTIVE_MOVEMENT_ROUTINE.id, routine);
    EXPECT_EQ(ReachedLedger::Count("jump_crouched_spin"), 1);
}

TEST_F(JumpTest, AnInterruptedFlightGivesTheMovementBackExactlyOnce) {
    struct Case {
        const char* name;
        bool stopped_by_finish;  // else the jump is switched off
        bool expect_routine;
    };
    for (const Case& c :
         {Case{"the finish stops her", true, false}, Case{"the jump goes away", false, true}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        JumpItemWidget* jump = Course(JumpType::slide, 10);
        jump->RunnerEntered("Player");
        Advance(1);
        if (c.stopped_by_finish)
            runner->StopActiveMovementRoutine();
        else
            jump->gameObject()->SetActive(false);
        EXPECT_FALSE(runner->movementTakenOver());
        EXPECT_EQ(runner->HasMovementRoutine(), c.expect_routine);
        uint64_t routine = runner->ACTIVE_MOVEMENT_ROUTINE.id;
        Advance(4);  // long past the flight's end: no late hand-back
        EXPECT_EQ(runner->HasMovementRoutine(), c.expect_routine);
        EXPECT_EQ(runner->ACTIVE_MOVEMENT_ROUTINE.id, routine);
        EXPECT_NEAR(runner->characterStructureWidget->upright_rotation.x, 0, 1e-6);  // the slide is undone
    }
}

TEST_F(JumpTest, TheLoopHoldsTheCameraAtItsEntryHeightUntilItEndsHoweverItEnds) {
    for (bool interrupted : {false, true}) {
        SCOPED_TRACE(interrupted ? "the finish stops her in the loop" : "the loop runs to its end");
        TearDown();
        SetUp();
        GameObject* rigGo = Make("Rig");
        auto* rig = rigGo->AddComponent<CameraController>();
        rig->my_camera = &Make("Camera", rigGo)->transform();
        JumpItemWidget* loop = Course(JumpType::spiral_run, 6);
        loop->target_ref_point = &Make("Ref", loop->gameObject())->transform();
        loop->target_ref_point->localPosition = Vec3(0, 2, 0);  // she is carried up round the loop
        loop->RunnerEntered("Player");
        for (int i = 0; i < 60 * 5 && !rig->holdsFollowHeight(); ++i) Step();  // she runs to the loop first
        ASSERT_TRUE(rig->holdsFollowHeight());
        Advance(0.3f);
        EXPECT_GT(runner->transform().position().y, 1.5f);
        EXPECT_LT(rig->transform().position().y, 0.5f) << "the camera stays down at the road";
        if (interrupted)
            runner->StopActiveMovementRoutine();
        else
            Advance(3);
        Advance(0.1f);
        EXPECT_FALSE(rig->holdsFollowHeight());
        EXPECT_EQ(runner->HasMovementRoutine(), !interrupted);
    }
}

TEST_F(JumpTest, OnlyTheFirstRunnerJumpsAndOthersAreIgnored) {
    JumpItemWidget* jump = Course(JumpType::flip_side_jump, 6);
    jump->RunnerEntered("Coin");
    EXPECT_FALSE(jump->triggered());
    jump->RunnerEntered("Player");
    Advance(1.2f);  // a side flip lasts 1.13 s whatever the distance
    EXPECT_TRUE(runner->HasMovementRoutine());
    EXPECT_FALSE(runner->movementTakenOver());
    EXPECT_NEAR(runner->distanceTravelled(), kStart + 6, 0.3f);
}

}  // namespace
}  // namespace lumette
