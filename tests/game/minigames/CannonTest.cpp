/*
 * Takes a cannon on a straight track through its cycle: a runner enters and is held, the fire
 * panel is pressed, a gate on the wheel pays, and a jump carries her to the landing, where her own
 * run resumes. Course builds the whole scene and starts play; the tests then call RunnerEntered
 * and FireClicked directly, so contacts happen at exact moments, and Advance lets the timed parts
 * run. The plain wheel pays the volume she touches first, while the aimed one pays the tile under
 * the sight if there is one. Further tests cover the cannon's camera, a cannon switched off while
 * holding her, and the bot waiting at the paired copy.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/Colliders.h"
#include "engine/spline/Spline.h"
#include "game/minigames/CannonWidget.h"
#include "game/runners/CameraController.h"
#include "game/shared/ReachedLedger.h"
#include "game/track/FireUIWidget.h"
#include "game/track/TrackFixture.h"

namespace lumette {
namespace {

TEST(CannonWheel, ShuffledAnglesAreAPermutationOfTheSix) {
    Random rng(11);
    std::vector<float> six = {0, 60, 120, 180, 240, 300};
    EXPECT_EQ(WheelAngles(false, rng), six);
    bool moved = false;
    // One shuffle may by chance leave the order as it was, so a change is only required somewhere
    // in five tries. The comparison has to come before the sort, which destroys the order; the
    // sort then shows that each angle occurs exactly once.
    for (int i = 0; i < 5; ++i) {
        std::vector<float> a = WheelAngles(true, rng);
        moved = moved || a != six;
        std::sort(a.begin(), a.end());
        EXPECT_EQ(a, six);
    }
    EXPECT_TRUE(moved);
}

// The raw pointers panel and hand refer to objects in the test world, so they are stale after
// TearDown until Course runs again. Course sets hand only for an aimed cannon.
class CannonTest : public TrackTest {
protected:
    // The track: a straight road, the cannon first, its wheel of six coin gates (+10 ... +60).
    CannonWidget* Course(bool with_bot, bool aimed = false) {
        Heroine();
        if (with_bot) Bot();
        Managers();
        MakeLayout();
        StraightRoad();
        panel = Make("FirePanel")->AddComponent<FireUIWidget>();
        GameObject* go = Plain("Cannon");
        go->AddComponent<LayoutDataWidget>()->section_length = 14;
        auto* jump = go->AddComponent<JumpItemWidget>();
        // Touching the cannon must not start the jump by itself; she is held first and the flight
        // begins with the shot.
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
            // Each gate has its own amount, so the coin difference tells which volume paid: index
            // 2 gives 30, index 4 gives 50.
            gate->amount = 10.f * (i + 1);
            volume->gateWidget = gate;
            collection->collisionSelectionWidgets.emplace_back(volume);
            if (aimed) {  // tiles round the hub, on the sight's layer
                sector->layer = 9;
                // Tile i is turned by 60 * i degrees about the hub, so tile 0 stands at the top
                // and tile 2 is 120 degrees away from it.
                sector->transform().localRotation = glm::angleAxis(glm::radians(60.f * i), Vec3(0, 0, 1));
                auto* box = sector->AddComponent<BoxCollider>();
                box->isTrigger = true;
                // Centred 0.9 from the hub and 0.8 high, a tile reaches from 0.5 to 1.3 along its
                // arm. The hub itself stays uncovered, which the test with no aimed tile relies
                // on.
                box->size = Vec3(0.8f, 0.8f, 0.5f);
                box->center = Vec3(0, 0.9f, 0);
            }
        }
        if (aimed) {
            wheel->transform().localPosition = Vec3(0, 3.4f, 6);
            GameObject* sight = Make("Sight", go);
            // The sight sits 0.25 in front of the wheel at z = 6, level with the front faces of
            // the 0.5 deep tiles. The tests use the same 0.25 when they place the hand.
            sight->transform().localPosition = Vec3(0, 3.4f, 5.75f);
            hand = Make("Hand", sight);
            auto* weapon = sight->AddComponent<WeaponControllerWidget>();
            weapon->Hand = weapon->aim_indicator = &hand->transform();
            // The mask must select the layer given to the sectors above, or the aim finds no tile.
            weapon->layerMask = 1 << 9;
            GameObject* eye = Make("Eye", go);
            eye->transform().localPosition = Vec3(0, 3.4f, -4);
            weapon->main_camera = eye->AddComponent<Camera>();
            cannon->weapon_controller = weapon;
            cannon->sight = sight;
        }
        facts.multiplayer = with_bot;
        Begin();
        manager->ActuallStartGamePlay();
        runner->StartMoving();
        return cannon;
    }
    CollisionSelectionWidget* Volume(CannonWidget* cannon, int i) {
        // The index is not checked; it has to be 0 to 5.
        return cannon->collisionSelectionCollectionWidget->collisionSelectionWidgets[i].get();
    }
    FireUIWidget* panel = nullptr;
    GameObject* hand = nullptr;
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

    // The coin count is static, so the tests compare differences and not totals.
    int coins = RunCoins::Count();
    panel->FireClicked();
    EXPECT_FALSE(cannon->holding());
    EXPECT_FALSE(cannon->wheelTurning());
    EXPECT_FALSE(panel->waiting());
    EXPECT_TRUE(cannon->closed());
    // Brushing two neighbouring volumes in one pass pays only the first.
    Volume(cannon, 2)->RunnerEntered("Bot");
    // The bot's contact just before must neither pay nor use the volume up, or her own contact
    // would not bring exactly 30.
    Volume(cannon, 2)->RunnerEntered("Player");
    Volume(cannon, 3)->RunnerEntered("Player");
    // Only index 2 pays, 10 * (2 + 1) = 30; if the neighbour paid as well, it would be 70.
    EXPECT_EQ(RunCoins::Count() - coins, 30);
    EXPECT_FALSE(Volume(cannon, 2)->gameObject()->activeSelf());
    EXPECT_TRUE(Volume(cannon, 3)->gameObject()->activeSelf());
    panel->FireClicked();  // a second press finds nothing to do

    EXPECT_TRUE(runner->movementTakenOver());  // the flight has her now
    Advance(3.7f);                             // twelve units of flight take 3.6 s
    EXPECT_FALSE(runner->movementTakenOver());
    // Being released is not enough: she also needs a movement routine, or she would stand still at
    // the landing.
    EXPECT_TRUE(runner->HasMovementRoutine());
    // She has already been running again for about 0.1 s, hence the wide tolerance around the 12
    // units of the jump.
    EXPECT_NEAR(runner->distanceTravelled(), kStart + 12, 0.4f);
    cannon->RunnerEntered("Player");  // used: no second take-over
    EXPECT_FALSE(runner->movementTakenOver());
}

TEST_F(CannonTest, AnAimedCannonsTileUnderTheSightPaysWhicheverTileHerFlightMeets) {
    CannonWidget* cannon = Course(false, true);
    EXPECT_FALSE(cannon->sight->activeSelf()) << "no sight before she climbs in";
    cannon->RunnerEntered("Player");
    EXPECT_TRUE(cannon->aiming());
    EXPECT_TRUE(cannon->sight->activeSelf());
    const Quat still = cannon->big_wheel_rotation_axis->localRotation;
    Advance(0.5f);
    EXPECT_EQ(cannon->big_wheel_rotation_axis->localRotation, still) << "an aimed wheel does not spin";
    // The sight on the third tile (+30).
    CollisionSelectionWidget* third = Volume(cannon, 2);
    // The hand goes to the middle of the tile's box, moved 0.25 back towards the cannon.
    hand->transform().SetPosition(third->transform().TransformPoint(Vec3(0, 0.9f, 0)) -
                                  cannon->transform().forward() * 0.25f);
    // The cast is made by hand after moving the sight, so AimedVolume answers for the new
    // position; the step after it lets the cannon enlarge the tile.
    cannon->weapon_controller->CastAim();
    EXPECT_EQ(cannon->AimedVolume(), third);
    Step(1);
    EXPECT_NEAR(third->transform().localScale.x, CannonWidget::kAimedTileScale, 1e-5f) << "it stands out";
    EXPECT_NEAR(Volume(cannon, 0)->transform().localScale.x, 1, 1e-5f);

    int coins = RunCoins::Count();
    panel->FireClicked();
    EXPECT_FALSE(cannon->sight->activeSelf());
    EXPECT_FALSE(cannon->weapon_controller->active());
    Advance(CannonWidget::kAimTurnSeconds + 0.05f);
    // The wheel's turn combined with the tile's own must cancel out. A quaternion and its negative
    // are the same rotation, so |w| = 1 means no rotation is left; with an unturned wheel the
    // tile's 120 degrees would give cos 60 = 0.5.
    Quat turned = cannon->big_wheel_rotation_axis->localRotation * third->transform().localRotation;
    EXPECT_NEAR(std::abs(turned.w), 1, 1e-4f) << "the wheel turned the aimed tile to the top, into her path";
    // Her flight meets the tile at the top: the aimed one pays, once.
    Volume(cannon, 0)->RunnerEntered("Player");
    Volume(cannon, 1)->RunnerEntered("Player");
    // She touches tile 0, worth 10, but is paid the aimed tile's 30, and the second contact adds
    // nothing.
    EXPECT_EQ(RunCoins::Count() - coins, 30);
    EXPECT_FALSE(third->gameObject()->activeSelf());
    EXPECT_TRUE(Volume(cannon, 0)->gameObject()->activeSelf());
    EXPECT_GE(ReachedLedger::Count("cannon_aimed_gate"), 1);
}

TEST_F(CannonTest, AnAimedCannonFiredWithTheSightOnNoTilePaysTheTileSheMeets) {
    CannonWidget* cannon = Course(false, true);
    cannon->RunnerEntered("Player");
    // In front of the hub the sight is inside the 0.5 gap that the tiles leave free.
    hand->transform().SetPosition(cannon->big_wheel_rotation_axis->position() + Vec3(0, 0, -0.25f));
    cannon->weapon_controller->CastAim();  // on the hub, between the tiles
    EXPECT_EQ(cannon->AimedVolume(), nullptr);
    int coins = RunCoins::Count();
    panel->FireClicked();
    Volume(cannon, 4)->RunnerEntered("Player");
    // With nothing aimed at, the tile she touches pays its own amount, 10 * (4 + 1) = 50.
    EXPECT_EQ(RunCoins::Count() - coins, 50);
}

TEST_F(CannonTest, TheCannonsCameraWatchesTheWheelWhileSheWaitsAndLetsGoJustAfterTheShot) {
    GameObject* rigGo = Make("Rig");
    auto* rig = rigGo->AddComponent<CameraController>();
    rig->my_camera = &Make("Camera", rigGo)->transform();
    rig->my_camera->localPosition = Vec3(0, 3.2f, -5.5f);
    CannonWidget* cannon = Course(false);
    cannon->cannon_camera = true;
    // Kept in the rig's local space, so the later comparison holds wherever the rig has moved to.
    const Vec3 behind = rig->my_camera->localPosition;
    cannon->RunnerEntered("Player");
    EXPECT_TRUE(cannon->viewOn() && rig->inView());
    // The view is on at once, but the camera needs time to travel, so its position is compared
    // only after 0.6 s.
    Advance(0.6f);
    EXPECT_NEAR(glm::length(rig->my_camera->position() -
                            cannon->transform().TransformPoint(cannon->cannon_view_position)),
                0, 1e-3)
        << "the camera stands where the cannon's view is";
    panel->FireClicked();
    EXPECT_TRUE(rig->inView()) << "the shot is seen from the cannon";
    // The view must outlast the press itself yet be released within 0.15 s; the next 0.6 s cover
    // the way back.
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
    // No time is advanced after this, so the camera and her run must be given back during the
    // deactivation itself, not in a later update.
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
        // The copy is reached through the pairing stored on her cannon's choice record.
        auto* copyRecord = cannon->GetComponent<ChoiceMetaDataWidget>()->my_choice_pair.get();
        ASSERT_NE(copyRecord, nullptr);
        auto* copy = copyRecord->GetComponent<CannonWidget>();
        ASSERT_NE(copy, nullptr);
        // Set explicitly, so that a false value afterwards can only come from entering the copy.
        bot->allowed_to_move = true;
        if (c.bot_first) {
            copy->RunnerEntered("Bot");
            EXPECT_FALSE(bot->allowed_to_move);
            EXPECT_TRUE(copy->botWaiting());
        }
        cannon->RunnerEntered("Player");
        // Her shot settles both orders: a bot already waiting is released at once, without any
        // time passing, and one that arrives later finds the copy closed and is not held.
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
