#include <gtest/gtest.h>

#include <algorithm>

#include "engine/spline/Spline.h"
#include "game/minigames/CannonWidget.h"
#include "game/runners/CameraController.h"
#include "game/track/FireUIWidget.h"
#include "game/track/TrackFixture.h"

namespace lumette {
namespace {

TEST(CannonWheel, ShuffledAnglesAreAPermutationOfTheSix) {
    Random rng(11);
    std::vector<float> six = {0, 60, 120, 180, 240, 300};
    EXPECT_EQ(WheelAngles(false, rng), six);
    bool moved = false;
    for (int i = 0; i < 5; ++i) {
        std::vector<float> a = WheelAngles(true, rng);
        moved = moved || a != six;
        std::sort(a.begin(), a.end());
        EXPECT_EQ(a, six);
    }
    EXPECT_TRUE(moved);
}

class CannonTest : public TrackTest {
protected:
    // The track: a straight road, the cannon first, its wheel of six coin gates (+10 ... +60).
    CannonWidget* Course(bool with_bot) {
        Heroine();
        if (with_bot) Bot();
        Managers();
        MakeLayout();
        StraightRoad();
        panel = Make("FirePanel")->AddComponent<FireUIWidget>();
        GameObject* go = Plain("Cannon");
        go->AddComponent<LayoutDataWidget>()->section_length = 14;
        auto* jump = go->AddComponent<JumpItemWidget>();
        jump->TRIGGER_ON_CONTACT = false;
        jump->go_to_point = &Make("Landing", go)->transform();
        jump->position_go_to_pos_on_spline = true;
        jump->go_to_pos_forward_distance_on_main_spline = 12;
        auto* cannon = go->AddComponent<CannonWidget>();
        cannon->jumpItemWidget = jump;
        cannon->character_wait_point = &Make("Wait", go)->transform();
        cannon->character_wait_point->localPosition = Vec3(0, 0.9f, 0.3f);
        GameObject* wheel = Make("Wheel", go);
        cannon->big_wheel_rotation_axis = &wheel->transform();
        auto* collection = wheel->AddComponent<CollisionSelectionCollectionWidget>();
        cannon->collisionSelectionCollectionWidget = collection;
        for (int i = 0; i < 6; ++i) {
            GameObject* sector = Make("S" + std::to_string(i), wheel);
            auto* volume = sector->AddComponent<CollisionSelectionWidget>();
            auto* gate = Make("Gate", sector)->AddComponent<GateWidget>();
            gate->gateType = GateType::MONEY;
            gate->gateProcess = GateProcess::add;
            gate->amount = 10.f * (i + 1);
            volume->gateWidget = gate;
            collection->collisionSelectionWidgets.emplace_back(volume);
        }
        facts.multiplayer = with_bot;
        Begin();
        manager->ActuallStartGamePlay();
        runner->StartMoving();
        return cannon;
    }
    CollisionSelectionWidget* Volume(CannonWidget* cannon, int i) {
        return cannon->collisionSelectionCollectionWidget->collisionSelectionWidgets[i].get();
    }
    FireUIWidget* panel = nullptr;
};

TEST_F(CannonTest, FiringThroughTheWheelAppliesOneGateAndHandsHerBackOnLanding) {
    CannonWidget* cannon = Course(false);
    cannon->RunnerEntered("Player");
    EXPECT_TRUE(cannon->holding());
    EXPECT_TRUE(panel->waiting());
    EXPECT_TRUE(runner->movementTakenOver());
    Quat before = cannon->big_wheel_rotation_axis->localRotation;
    Advance(0.5f);
    EXPECT_NE(cannon->big_wheel_rotation_axis->localRotation, before);  // the wheel spins while she waits
    EXPECT_NEAR(glm::length(runner->transform().position() - cannon->character_wait_point->position()), 0,
                1e-3);
    EXPECT_NEAR(cannon->big_wheel_rotation_axis->localScale.x, CannonWidget::kWheelGrownScale, 1e-4);

    int coins = RunCoins::Count();
    panel->FireClicked();
    EXPECT_FALSE(cannon->holding());
    EXPECT_FALSE(cannon->wheelTurning());
    EXPECT_FALSE(panel->waiting());
    EXPECT_TRUE(cannon->closed());
    // Brushing two neighbouring volumes in one pass pays only the first.
    Volume(cannon, 2)->RunnerEntered("Bot");
    Volume(cannon, 2)->RunnerEntered("Player");
    Volume(cannon, 3)->RunnerEntered("Player");
    EXPECT_EQ(RunCoins::Count() - coins, 30);
    EXPECT_FALSE(Volume(cannon, 2)->gameObject()->activeSelf());
    EXPECT_TRUE(Volume(cannon, 3)->gameObject()->activeSelf());
    panel->FireClicked();  // a second press finds nothing to do

    EXPECT_TRUE(runner->movementTakenOver());  // the flight has her now
    Advance(3.7f);                             // twelve units of flight take 3.6 s
    EXPECT_FALSE(runner->movementTakenOver());
    EXPECT_TRUE(runner->HasMovementRoutine());
    EXPECT_NEAR(runner->distanceTravelled(), kStart + 12, 0.4f);
    cannon->RunnerEntered("Player");  // used: no second take-over
    EXPECT_FALSE(runner->movementTakenOver());
}

TEST_F(CannonTest, TheCannonsCameraWatchesTheWheelWhileSheWaitsAndLetsGoJustAfterTheShot) {
    GameObject* rigGo = Make("Rig");
    auto* rig = rigGo->AddComponent<CameraController>();
    rig->my_camera = &Make("Camera", rigGo)->transform();
    rig->my_camera->localPosition = Vec3(0, 3.2f, -5.5f);
    CannonWidget* cannon = Course(false);
    cannon->cannon_camera = true;
    const Vec3 behind = rig->my_camera->localPosition;
    cannon->RunnerEntered("Player");
    EXPECT_TRUE(cannon->viewOn() && rig->inView());
    Advance(0.6f);
    EXPECT_NEAR(glm::length(rig->my_camera->position() -
                            cannon->transform().TransformPoint(cannon->cannon_view_position)),
                0, 1e-3)
        << "the camera stands where the cannon's view is";
    panel->FireClicked();
    EXPECT_TRUE(rig->inView()) << "the shot is seen from the cannon";
    Advance(0.15f);
    EXPECT_FALSE(rig->inView());
    Advance(0.6f);
    EXPECT_NEAR(glm::length(rig->my_camera->localPosition - behind), 0, 1e-4) << "back behind her";
}

TEST_F(CannonTest, ACannonGoneWhileSheWaitsGivesBackTheCameraAndHerRun) {
    GameObject* rigGo = Make("Rig");
    auto* rig = rigGo->AddComponent<CameraController>();
    rig->my_camera = &Make("Camera", rigGo)->transform();
    CannonWidget* cannon = Course(false);
    cannon->cannon_camera = true;
    cannon->RunnerEntered("Player");
    ASSERT_TRUE(rig->inView());
    cannon->gameObject()->SetActive(false);
    EXPECT_FALSE(rig->inView());
    EXPECT_FALSE(runner->movementTakenOver());
    EXPECT_TRUE(runner->HasMovementRoutine());
}

TEST_F(CannonTest, TheBotWaitsAtItsCopyUntilHerCannonHasFired) {
    struct Case {
        const char* name;
        bool bot_first;
    };
    for (const Case& c : {Case{"bot arrives first and waits", true}, Case{"she fired already", false}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        CannonWidget* cannon = Course(true);
        auto* copyRecord = cannon->GetComponent<ChoiceMetaDataWidget>()->my_choice_pair.get();
        ASSERT_NE(copyRecord, nullptr);
        auto* copy = copyRecord->GetComponent<CannonWidget>();
        ASSERT_NE(copy, nullptr);
        bot->allowed_to_move = true;
        if (c.bot_first) {
            copy->RunnerEntered("Bot");
            EXPECT_FALSE(bot->allowed_to_move);
            EXPECT_TRUE(copy->botWaiting());
        }
        cannon->RunnerEntered("Player");
        panel->FireClicked();
        if (!c.bot_first) copy->RunnerEntered("Bot");
        EXPECT_TRUE(bot->allowed_to_move);
        EXPECT_FALSE(copy->botWaiting());
        EXPECT_TRUE(copy->closed());
        EXPECT_FALSE(bot->movementTakenOver());  // the bot never sits in a cannon
    }
}

}  // namespace
}  // namespace lumette
