#include <gtest/gtest.h>

#include "engine/spline/Spline.h"
#include "game/mounts/UnicornRideWidget.h"
#include "game/shared/ReachedLedger.h"
#include "game/track/TrackFixture.h"

namespace lumette {
namespace {

TEST(UnicornRideRules, DefaultsPushTheTrackFiftyAndTheMarkFortyFive) {
    UnicornPush push = UnicornPushFor(UnicornRideWidget::kDropOffExtension, 25);
    EXPECT_FLOAT_EQ(push.elements, 50);
    EXPECT_FLOAT_EQ(push.drop_off_mark, 45);
    // She lands where the pushed mark stands: its old distance plus 45, of the track's length.
    EXPECT_DOUBLE_EQ(UnicornLandingPercent(25, 25, 30, 300), 75.0 / 300);
    EXPECT_DOUBLE_EQ(UnicornLandingPercent(25, 25, 30, 0), 1);  // no track: the end, never a division by 0
    EXPECT_DOUBLE_EQ(UnicornLandingPercent(25, 25, 290, 300), 1);
}

class UnicornRideTest : public TrackTest {
protected:
    UnicornRideWidget* ride = nullptr;
    GameObject* dropOff = nullptr;
    GameObject* after = nullptr;

    // A straight track of 300 along z: the station first, its drop-off mark, one element after; the
    // rainbow road 100 units long, 3 up.
    void Course() {
        Heroine();
        Managers();
        MakeLayout();
        StraightRoad(300);
        GameObject* station = Plain("Ride");
        auto* data = station->AddComponent<LayoutDataWidget>();
        data->section_length = 7;
        data->MARK_EVERYTHING_AFTER_ME_AS_POSITION_ADJUSTABLE = true;
        ride = station->AddComponent<UnicornRideWidget>();
        GameObject* road = Make("Road", station);
        road->AddComponent<Spline>()->SetPointPositions({Vec3(0, 0, 0), Vec3(0, 3, 100)}, SplineSpace::local);
        road->GetComponent<Spline>()->SetType(SplineType::linear);
        ride->splineComputer = road;
        dropOff = Plain("DropOff");
        dropOff->tag = "UNICORN_DROP_OFF_POINT";
        ride->DROP_PLAYER_TO_LAYOUT_DATA_POINT = dropOff->AddComponent<LayoutDataWidget>();
        dropOff->GetComponent<LayoutDataWidget>()->section_length = 3;
        after = Plain("After");
        after->AddComponent<LayoutDataWidget>()->section_length = 3;
        ride->jump_down_curve = AnimationCurve({{0, 0, 0, 0}, {0.4f, 0.2f, 0, 0}, {1, 0, 0, 0}});
        facts.multiplayer = false;
        Begin();
        manager->ActuallStartGamePlay();
        runner->StartMoving();
    }
};

TEST_F(UnicornRideTest, TheRidePushesTheTrackCarriesHerUpAndJumpsHerDownOntoTheMark) {
    ReachedLedger::Reset();
    Course();
    float markAt = dropOff->transform().position().z;
    float afterAt = after->transform().position().z;
    ride->Activate();
    EXPECT_NEAR(dropOff->transform().position().z - markAt, 45, 1e-3);
    EXPECT_NEAR(after->transform().position().z - afterAt, 50, 1e-3);
    EXPECT_DOUBLE_EQ(ride->start_percent(), 0.25 / glm::length(Vec3(0, 3, 100)));
    EXPECT_TRUE(runner->movementTakenOver());
    ride->Activate();  // a second trigger changes nothing: the track is pushed once
    EXPECT_NEAR(after->transform().position().z - afterAt, 50, 1e-3);

    Advance(1.6f);  // the climb is over: she rides the rainbow road at her own pace
    EXPECT_FALSE(runner->movementTakenOver());
    Advance(2);
    EXPECT_GT(runner->transform().position().y, 0.05f);

    // Not mounted at the road's end (no gate in this station): she still jumps down.
    ride->PlayerReachedTheEndTriggered();
    EXPECT_TRUE(runner->movementTakenOver());
    Advance(1);
    EXPECT_TRUE(ride->riding());
    Advance(1.1f);
    EXPECT_FALSE(ride->riding());
    EXPECT_FALSE(runner->movementTakenOver());
    ASSERT_TRUE(runner->HasMovementRoutine());
    EXPECT_NEAR(runner->transform().position().z, markAt + 45, 0.5f);
    EXPECT_NEAR(runner->transform().position().y, 0, 0.05f);
    EXPECT_EQ(runner->characterStructureWidget->active_mount.get(), nullptr);
    EXPECT_EQ(ReachedLedger::Count("unicorn_ride"), 1);
    EXPECT_EQ(ReachedLedger::Count("unicorn_jump_down"), 1);
}

TEST_F(UnicornRideTest, AStationWithoutARoadLeavesTheTrackAsItIs) {
    Course();
    ride->splineComputer = nullptr;
    float afterAt = after->transform().position().z;
    ride->Activate();
    EXPECT_FALSE(ride->activated());
    EXPECT_FALSE(runner->movementTakenOver());
    EXPECT_NEAR(after->transform().position().z, afterAt, 1e-4);
    ride->PlayerReachedTheEndTriggered();  // an end without a ride does nothing
    EXPECT_FALSE(runner->movementTakenOver());
}

}  // namespace
}  // namespace lumette
