#include <gtest/gtest.h>

#include <memory>

#include "game/home/HomeRecords.h"
#include "game/home/IdleArcadeMetaManager.h"
#include "game/monetisation/AdsManager.h"
#include "game/mounts/MountWidget.h"
#include "game/persistence/SaveDataManager.h"
#include "support/TestWorld.h"

namespace lumette {
namespace {

using U = UnlockableID;

// A house of one room built in code: a bed (price 10) that reveals a lamp (100) and a plant (100), the
// lamp reveals the bed again (a loop); a walker, a camera looking along +z and the joystick, in pixels.
class HomeWorld : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        saves = std::make_unique<SaveDataManager>(std::nullopt);
        SaveDataManager::saveDataManager = saves.get();
        house = Make("House");
        house->SetActive(false);
        home = house->AddComponent<IdleArcadeMetaManager>();
        router = house->AddComponent<TouchInteractionWidget_Joystick>();
        stick = house->AddComponent<TouchControllerJoystickWidget>();
        router->touchInteractionProcessorWidget = stick;
        home->touchInteractionWidget_Joystick = router;
        home->joystick = stick;
        GameObject* cam = Make("Camera", house);
        camera = cam->AddComponent<Camera>();
        home->main_camera = camera;
        GameObject* walker_object = Make("Walker", house);
        walker = walker_object->AddComponent<CharacterMovementWidget>();
        walker->walk_min = Vec2(-20);
        walker->walk_max = Vec2(20);
        home->characterMovementWidget = walker;
        stick->characterWidget = walker;
        visual_holder = Make("Joystick", house);
        stick->joystick_visual_holder = visual_holder;
        GameObject* room_object = Make("Bedroom", house);
        room = room_object->AddComponent<RoomWidget>();
        room->STARTING_UNLOCKABLES = {U::bed};
        GameObject* start = Make("Start", room_object);
        room->default_starting_point = &start->transform();
        bed = Piece(room_object, U::bed, 10, {U::lamp_side_table, U::potted_plant}, Vec3(0, 0, 5));
        lamp = Piece(room_object, U::lamp_side_table, 100, {U::bed}, Vec3(5, 0, 5));
        plant = Piece(room_object, U::potted_plant, 100, {}, Vec3(-5, 0, 5));
        home->rooms = {room};
        // The camera stands behind the room looking along +z, so stick-up walks her along +z.
        cam->transform().localPosition = Vec3(0, 9, -8);
        cam->transform().LookAt(Vec3(0, 0, 1));
        Save().coin_count = 500;
    }
    void TearDown() override {
        SaveDataManager::saveDataManager = nullptr;
        IdleArcadeMetaManager::instance = nullptr;
        TestWorld::TearDown();
    }

    UnlockableObjectWidget* Piece(GameObject* parent, U id, int price, std::vector<U> reveals, Vec3 at) {
        GameObject* object = Make(EnumName(id), parent);
        object->transform().localPosition = at;
        auto* piece = object->AddComponent<UnlockableObjectWidget>();
        piece->unlockableID = id;
        piece->unlockable_name = EnumName(id);
        piece->unlock_credits_price = price;
        UnlockableVersion version;
        version.visual = Make("V0", object);
        version.reveal_when_unlocked_list = std::move(reveals);
        piece->unlockableVersions.push_back(version);
        GameObject* spot_object = Make("Spot", object);
        spot_object->transform().localPosition = Vec3(0, 0, -2);
        auto* spot = spot_object->AddComponent<InteractionRegionWidget>();
        piece->interactionRegionWidget = spot;
        return piece;
    }
    SaveData& Save() { return saves->save_data; }
    MetaRoomSaveData* RoomRecord() {
        auto* level = home_records::GetMetaLevelSaveData(Save().idleArcadeMetaSaveData, MetaLevelID::level_0);
        return level ? home_records::GetMetaRoomSaveData(*level, RoomID::room_0) : nullptr;
    }
    void StandOn(UnlockableObjectWidget* piece) {
        walker->transform().SetPosition(piece->interactionRegionWidget->Centre());
    }
    void WalkAway() { walker->transform().SetPosition(Vec3(0, 0, -15)); }

    std::unique_ptr<SaveDataManager> saves;
    GameObject* house = nullptr;
    GameObject* visual_holder = nullptr;
    IdleArcadeMetaManager* home = nullptr;
    TouchInteractionWidget_Joystick* router = nullptr;
    TouchControllerJoystickWidget* stick = nullptr;
    CharacterMovementWidget* walker = nullptr;
    Camera* camera = nullptr;
    RoomWidget* room = nullptr;
    UnlockableObjectWidget *bed = nullptr, *lamp = nullptr, *plant = nullptr;
};

TEST_F(HomeWorld, FirstOpeningCreatesTheRecordsAndShowsOnlyTheStartingPiece) {
    Save().request_open_idle_arcade_room_on_start = true;
    home->OpenIdleArcadeSystem(RoomID::room_0);
    EXPECT_TRUE(home->IsOpen());
    EXPECT_FALSE(Save().request_open_idle_arcade_room_on_start);
    ASSERT_NE(RoomRecord(), nullptr);
    ASSERT_EQ(RoomRecord()->unlocked_objects.size(), 1u);
    EXPECT_EQ(RoomRecord()->unlocked_objects[0].unlockableID, U::bed);
    EXPECT_TRUE(bed->gameObject()->activeSelf());
    EXPECT_FALSE(bed->unlockableVersions[0].visual->activeSelf());  // revealed, not bought: only its spot
    EXPECT_TRUE(bed->interactionRegionWidget->gameObject()->activeSelf());
    EXPECT_FALSE(lamp->gameObject()->activeSelf());
    home->CloseIdleArcadeSystem();
    home->OpenIdleArcadeSystem(RoomID::room_0);
    EXPECT_EQ(Save().idleArcadeMetaSaveData.levels_save_data.size(), 1u);  // made once
    EXPECT_EQ(RoomRecord()->unlocked_objects.size(), 1u);
}

TEST_F(HomeWorld, PayingUnlocksThePieceRevealsItsGraphOnceAndLoopsNowhere) {
    home->OpenIdleArcadeSystem(RoomID::room_0);
    StandOn(bed);
    Advance(0.5f + 3.0f + 0.2f);
    EXPECT_EQ(Save().coin_count, 490);
    EXPECT_EQ(bed->unlocked_version(), 0);
    EXPECT_TRUE(bed->unlockableVersions[0].visual->activeSelf());
    EXPECT_FALSE(bed->interactionRegionWidget->gameObject()->activeSelf());  // paid: its spot goes
    EXPECT_TRUE(lamp->revealed());
    EXPECT_TRUE(plant->revealed());
    StandOn(lamp);
    Advance(3.8f);
    EXPECT_EQ(lamp->unlocked_version(), 0);
    EXPECT_EQ(Save().coin_count, 390);
    // The lamp leads back to the bed, which is not revealed a second time.
    EXPECT_EQ(RoomRecord()->unlocked_objects.size(), 3u);
    EXPECT_EQ(bed->unlocked_version(), 0);
}

TEST_F(HomeWorld, LeavingHalfWayKeepsThePaidCoinsAcrossAReopenAndAReload) {
    home->OpenIdleArcadeSystem(RoomID::room_0);
    StandOn(bed);
    Advance(3.7f);  // all of the bed, then on to the lamp
    ASSERT_TRUE(lamp->revealed());
    StandOn(lamp);
    Advance(0.5f + 1.5f);
    WalkAway();
    Step(2);
    int coins = Save().coin_count;
    int paid = home_rules::CreditsPaid(
        home_records::GetUnlockableSaveData(*RoomRecord(), U::lamp_side_table)->unlock_progress, 100);
    EXPECT_GT(paid, 30);
    EXPECT_LT(paid, 70);
    EXPECT_EQ(coins + paid, 490);  // every coin that left the count is in the lamp
    home->CloseIdleArcadeSystem();
    // A reload of the record: the spot resumes from what was paid.
    SaveData copy = Save();
    Save() = copy;
    home->OpenIdleArcadeSystem(RoomID::room_0);
    EXPECT_EQ(lamp->interactionRegionWidget->accumulated_unlock_credits, paid);
    StandOn(lamp);
    Advance(3.8f);
    EXPECT_EQ(lamp->unlocked_version(), 0);
    EXPECT_EQ(Save().coin_count, 390);
}

TEST_F(HomeWorld, DrainingStopsAtZeroCoinsAndNothingIsLost) {
    Save().coin_count = 6;
    home->OpenIdleArcadeSystem(RoomID::room_0);
    StandOn(bed);
    Advance(5.0f);
    EXPECT_EQ(Save().coin_count, 0);
    EXPECT_EQ(bed->unlocked_version(), -1);
    float progress = home_records::GetUnlockableSaveData(*RoomRecord(), U::bed)->unlock_progress;
    EXPECT_EQ(home_rules::CreditsPaid(progress, 10), 6);
    Save().IncrementCoinCount(4);  // coins earned later: paying goes on
    Advance(2.0f);
    EXPECT_EQ(bed->unlocked_version(), 0);
    EXPECT_EQ(Save().coin_count, 0);
}

TEST_F(HomeWorld, RecordsOfPiecesAndRoomsTheHouseLacksLoadWithoutThem) {
    MetaLevelSaveData& level =
        home_records::InitSaveData(Save().idleArcadeMetaSaveData, MetaLevelID::level_0);
    home_records::RevealObject(home_records::RoomRecord(level, RoomID::room_2), U::harp);
    home_records::RevealObject(home_records::RoomRecord(level, RoomID::room_0), static_cast<U>(999))
        .unlock_progress = 0.5f;
    home->OpenIdleArcadeSystem(RoomID::room_0);
    EXPECT_TRUE(home->IsOpen());
    EXPECT_TRUE(bed->revealed());
    EXPECT_TRUE(log.ContainsPart("the save names room room_2"));
    EXPECT_TRUE(log.ContainsPart("the save names 999 in room room_0"));
    // Kept as they were: a later house that holds them again finds their coins.
    EXPECT_EQ(RoomRecord()->unlocked_objects.front().unlock_progress, 0.5f);
}

TEST_F(HomeWorld, TheJoystickWalksHerOneFingerAtATimeAndStopsWhenSwitchedOff) {
    home->OpenIdleArcadeSystem(RoomID::room_0);
    walker->transform().SetPosition(Vec3(0, 0, 0));
    TouchDown(300, 300, 0);
    Step(5);
    EXPECT_NEAR(walker->transform().position().z, 0, 1e-4);  // resting on the centre: she stays
    EXPECT_TRUE(visual_holder->activeSelf());
    TouchMove(300, 400, 0);  // twice the radius up: full speed along the camera's forward
    Step(30);
    float z = walker->transform().position().z;
    EXPECT_GT(z, 2.0f);
    EXPECT_NEAR(walker->transform().position().x, 0, 0.05f);
    EXPECT_NEAR(stick->first_touch_pos.y, 350, 1e-3);  // the ring trails the finger by its radius
    TouchDown(800, 300, 1);                            // a second finger changes nothing
    TouchMove(900, 300, 1);
    Step(10);
    EXPECT_GT(walker->transform().position().z, z);
    EXPECT_NEAR(walker->transform().position().x, 0, 0.05f);
    router->Activate(false);  // switched off with the finger still down
    EXPECT_FALSE(walker->ALLOWED_TO_MOVE);
    EXPECT_FALSE(visual_holder->activeSelf());
    z = walker->transform().position().z;
    Step(10);
    EXPECT_NEAR(walker->transform().position().z, z, 1e-4);
}

// The bed covers z 4..6 once bought; before that only its spot is there and she walks over its place.
TEST_F(HomeWorld, ABoughtPieceStopsHerWalkAndAnUnboughtOneDoesNot) {
    bed->footprint = Vec2(1, 1);
    home->OpenIdleArcadeSystem(RoomID::room_0);
    auto walk_up = [&](float seconds) {
        walker->transform().SetPosition(Vec3(0, 0, 2.5f));
        TouchDown(300, 300, 0);
        TouchMove(300, 400, 0);
        Advance(seconds);
        TouchUp(0);
        return walker->transform().position().z;
    };
    EXPECT_GT(walk_up(0.6f), 5.0f);
    StandOn(bed);
    Advance(3.7f);
    ASSERT_EQ(bed->unlocked_version(), 0);
    EXPECT_NEAR(walk_up(0.6f), 4.0f - CharacterMovementWidget::kBody, 1e-3);
}

TEST_F(HomeWorld, ClosingShowsTheLevelAgainAndLetsTheRunStart) {
    GameObject* level_thing = Make("Track");
    home->things_to_hide_when_opened = {level_thing};
    home->OpenIdleArcadeSystem(RoomID::room_0);
    EXPECT_FALSE(level_thing->activeSelf());
    home->CloseIdleArcadeSystem();
    EXPECT_TRUE(level_thing->activeSelf());
    EXPECT_FALSE(home->IsOpen());
    EXPECT_TRUE(HomeEntranceWidget::HomeButtonShown(false, false));
    EXPECT_TRUE(HomeEntranceWidget::HomeButtonShown(true, true));
    EXPECT_FALSE(HomeEntranceWidget::HomeButtonShown(true, false));
}

// The house introduction, then two requested unlocks: the camera zooms in for 1.5 s, travels 1 s to the
// present, comes back in 0.5 s after a 0.5 s pause; each requested piece takes 1 s of travel, then its
// unlock, then 1.5 s of pause; then the camera returns in 0.5 s and she gets the controls.
TEST_F(HomeWorld, TheIntroductionPlaysFirstThenTheRequestedUnlocksOneAfterTheOther) {
    UnlockableObjectWidget* frame = Piece(room->gameObject(), U::picture_frame, 50, {}, Vec3(-5, 0, -5));
    home->done_button = Make("Done", house)->AddComponent<Button>();
    Save().requested_meta_scenarios = {MetaScenario::intro_house};
    Save().requested_objects_to_unlock = {U::lamp_side_table, U::harp, U::potted_plant};
    camera->fieldOfView = 50;
    home->OpenIdleArcadeSystem(RoomID::room_0);
    EXPECT_TRUE(home->busy());
    EXPECT_FALSE(home->done_button->gameObject()->activeSelf());
    Step();
    EXPECT_GT(camera->fieldOfView, 95.0f);  // from twice the field of view
    Advance(0.75f);
    EXPECT_GT(camera->fieldOfView, 70.0f);
    EXPECT_LT(camera->fieldOfView, 80.0f);  // half-way on the eased curve
    Advance(0.8f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 50.0f);
    Advance(0.85f);  // 2.4 s: still on the way to the present
    EXPECT_FALSE(frame->revealed());
    Advance(0.2f);  // 2.6 s
    EXPECT_EQ(frame->unlocked_version(), 0);
    EXPECT_FALSE(Save().house_intro_made);
    Advance(1.0f);  // 3.6 s: back at her, the introduction done and off the list
    EXPECT_TRUE(Save().house_intro_made);
    EXPECT_TRUE(Save().requested_meta_scenarios.empty());
    EXPECT_EQ(lamp->unlocked_version(), -1);
    Advance(0.5f);  // 4.1 s: half-way to the lamp
    EXPECT_FALSE(lamp->revealed());
    Advance(0.5f);  // 4.6 s
    EXPECT_EQ(lamp->unlocked_version(), 0);
    EXPECT_EQ(Save().requested_objects_to_unlock.size(), 2u);  // each leaves the list as it is shown
    EXPECT_FALSE(plant->revealed());
    // The harp is in no room: dropped at once. The plant comes after the lamp's pause and 1 s of travel.
    Advance(2.3f);  // 6.9 s
    EXPECT_FALSE(plant->revealed());
    EXPECT_TRUE(home->busy());
    Advance(0.3f);  // 7.2 s
    EXPECT_EQ(plant->unlocked_version(), 0);
    EXPECT_TRUE(log.ContainsPart("the requested harp is in no room"));
    Advance(1.6f);  // 8.8 s: returning
    EXPECT_TRUE(home->busy());
    Advance(0.4f);  // 9.2 s
    EXPECT_FALSE(home->busy());
    EXPECT_TRUE(home->done_button->gameObject()->activeSelf());
    EXPECT_TRUE(Save().requested_objects_to_unlock.empty());
    EXPECT_NEAR(glm::length(home->CameraTarget() - walker->transform().position()), 0, 1e-4);
    // Opening again plays nothing.
    home->CloseIdleArcadeSystem();
    home->OpenIdleArcadeSystem(RoomID::room_0);
    EXPECT_FALSE(home->busy());
}

// A piece bought elsewhere while she was paying for it at its spot gives back what she had paid; one she
// already has in the home is not shown again.
TEST_F(HomeWorld, ARequestedPieceGivesBackItsPaidCoinsAndAnOwnedOneIsSkipped) {
    home->OpenIdleArcadeSystem(RoomID::room_0);
    StandOn(bed);
    Advance(3.7f);
    ASSERT_EQ(bed->unlocked_version(), 0);
    StandOn(lamp);
    Advance(0.5f + 1.5f);
    WalkAway();
    Step(2);
    int paid = lamp->CreditsPaidIn();
    ASSERT_GT(paid, 20);
    EXPECT_EQ(Save().coin_count, 490 - paid);
    int spent = IdleArcadeMetaManager::CoinsSpent();
    home->CloseIdleArcadeSystem();
    Save().requested_objects_to_unlock = {UnlockableID::bed, UnlockableID::lamp_side_table};
    home->OpenIdleArcadeSystem(RoomID::room_0);
    EXPECT_TRUE(log.ContainsPart("the requested bed is in the home already"));
    Advance(1.1f);  // straight to the lamp: no travel to the bed
    EXPECT_EQ(lamp->unlocked_version(), 0);
    EXPECT_EQ(Save().coin_count, 490);
    EXPECT_EQ(IdleArcadeMetaManager::CoinsSpent(), spent - paid);
    Advance(2.5f);
    EXPECT_FALSE(home->busy());
    EXPECT_EQ(Save().coin_count, 490);
}

TEST_F(HomeWorld, AScenarioThatCannotBePlayedIsDroppedAndSheKeepsTheControls) {
    Save().requested_meta_scenarios = {MetaScenario::intro_pet};
    home->OpenIdleArcadeSystem(RoomID::room_0);
    EXPECT_FALSE(home->busy());
    EXPECT_TRUE(Save().requested_meta_scenarios.empty());
    EXPECT_TRUE(walker->controls_enabled);
}

// The yard builds each saved look from the mount's own template, one look a spot: two alpacas in their own
// colours and hat, a giraffe, and a fourth look that finds no spot left. Once per scene: opening again
// adds no pet.
TEST_F(HomeWorld, ThePetYardShowsEverySavedLookOnItsOwnSpot) {
    GameObject* yard_object = Make("Yard", house);
    auto* yard = yard_object->AddComponent<PetFarmWidget>();
    for (int i = 0; i < 3; ++i) yard->placement_points.emplace_back(&Make("Spot", yard_object)->transform());
    home->petFarmWidget = yard;
    Save().AddMountData(MountData(MountID::alpaca, {MountPartID::alpaca_cowboi_hat}, StandardColor::green),
                        true);
    Save().AddMountData(MountData(MountID::alpaca, {}, StandardColor::yellow), false);
    Save().AddMountData(MountData(MountID::giraffe, {}, StandardColor::none), false);
    Save().AddMountData(MountData(MountID::giraffe, {}, StandardColor::green), false);
    home->OpenIdleArcadeSystem(RoomID::room_0);
    home->CloseIdleArcadeSystem();
    home->OpenIdleArcadeSystem(RoomID::room_0);
    EXPECT_EQ(yard->pets_shown(), 3);
    std::vector<MountData> shown;
    for (auto& point : yard->placement_points) {
        ASSERT_EQ(point->gameObject()->children().size(), 1u);
        auto* pet = point->gameObject()->children()[0]->GetComponent<MountWidget>();
        ASSERT_NE(pet, nullptr);
        EXPECT_TRUE(pet->gameObject()->activeInHierarchy());
        EXPECT_FALSE(pet->rider_point && pet->rider_point->gameObject()->activeSelf()) << "no seat for her";
        EXPECT_EQ(pet->transform().localPosition, Vec3(0));
        shown.push_back(pet->applied_mount_data);
    }
    EXPECT_EQ(shown[0].standardColor, StandardColor::green);
    EXPECT_EQ(shown[0].mountPartIDs, std::vector<MountPartID>{MountPartID::alpaca_cowboi_hat});
    EXPECT_EQ(shown[1].standardColor, StandardColor::yellow);
    EXPECT_EQ(shown[2].mountID, MountID::giraffe);
    EXPECT_TRUE(log.ContainsPart("every spot holds a pet"));
}

class HomeUpgrade : public HomeWorld {
protected:
    void SetUp() override {
        HomeWorld::SetUp();
        auto* ads = Make("Ads")->AddComponent<AdsManager>();
        ads->SetUp();
        // The bed's first version offers its second for a video.
        bed->unlockableVersions[0].offer_auto_upgrade_to_next_via_RV = true;
        UnlockableVersion deluxe;
        deluxe.visual = Make("V1", bed->gameObject());
        deluxe.reveal_when_unlocked_list = {U::lamp_side_table};
        bed->unlockableVersions.push_back(deluxe);
        GameObject* panel = Make("Offer", house);
        offer = panel->AddComponent<UpgradeMetaItemWidget>();
        offer->normal_version_holder = &Make("Normal", house)->transform();
        offer->upgraded_version_holder = &Make("Deluxe", house)->transform();
        panel->SetActive(false);
        home->upgradeMetaItemWidget = offer;
        home->OpenIdleArcadeSystem(RoomID::room_0);
        StandOn(bed);
        Advance(3.7f);
    }
    UpgradeMetaItemWidget* offer = nullptr;
};

TEST_F(HomeUpgrade, DeclinedTheNormalVersionIsUnlocked) {
    ASSERT_TRUE(offer->shown());
    EXPECT_FALSE(walker->controls_enabled);
    EXPECT_EQ(bed->unlocked_version(), -1);
    EXPECT_EQ(offer->normal_version_holder->gameObject()->children().size(), 1u);
    offer->NoThanksButtonClicked();
    EXPECT_FALSE(offer->shown());
    EXPECT_EQ(bed->unlocked_version(), 0);
    EXPECT_TRUE(bed->unlockableVersions[0].visual->activeSelf());
    EXPECT_FALSE(bed->unlockableVersions[1].visual->activeSelf());
    EXPECT_TRUE(walker->controls_enabled);
    EXPECT_EQ(Save().coin_count, 490);
}

TEST_F(HomeUpgrade, AWatchedVideoUnlocksTheFinerVersionAndAFailedOneChangesNothing) {
    ASSERT_TRUE(offer->shown());
    publisher().script.videoOutcome = VideoOutcome::ClosedEarly;
    offer->UpgradeButtonClicked();
    Advance(5.0f);
    EXPECT_TRUE(offer->shown());
    EXPECT_EQ(bed->unlocked_version(), -1);
    publisher().script.videoOutcome = VideoOutcome::RewardedThenClosed;
    offer->UpgradeButtonClicked();
    Advance(5.0f);
    EXPECT_FALSE(offer->shown());
    EXPECT_EQ(bed->unlocked_version(), 1);
    EXPECT_TRUE(bed->unlockableVersions[1].visual->activeSelf());
    EXPECT_FALSE(bed->unlockableVersions[0].visual->activeSelf());
    EXPECT_FALSE(bed->interactionRegionWidget->gameObject()->activeSelf());
    EXPECT_TRUE(lamp->revealed());  // the finer version reveals what the normal one would
    EXPECT_TRUE(walker->controls_enabled);
}

// The video coin spot: 0.5 s of waiting and 3 s of standing start a video; each watched video pays 400
// once, and she steps off and on again before the next.
TEST_F(HomeUpgrade, TheVideoCoinSpotPaysFourHundredOncePerVideo) {
    offer->NoThanksButtonClicked();
    GameObject* spot_object = Make("VideoCoins", house);
    spot_object->transform().SetPosition(Vec3(8, 0, 0));
    auto* spot = spot_object->AddComponent<RVInteractionRegionWidget>();
    Step();
    int coins = Save().coin_count;
    walker->transform().SetPosition(Vec3(8, 0, 0));
    Advance(3.3f);
    EXPECT_EQ(Save().coin_count, coins);  // no coins are taken, none paid before the ring is full
    EXPECT_GT(spot->accumulated_unlock_credits, 80);
    Advance(5.0f);
    EXPECT_EQ(Save().coin_count, coins + 400);
    Advance(8.0f);  // standing on: nothing more
    EXPECT_EQ(Save().coin_count, coins + 400);
    WalkAway();
    Step(2);
    walker->transform().SetPosition(Vec3(8, 0, 0));
    Advance(9.0f);
    EXPECT_EQ(Save().coin_count, coins + 800);
    EXPECT_EQ(IdleArcadeMetaManager::CoinsGranted() >= 800, true);
    // Without a video to watch the spot ignores her.
    WalkAway();
    Step(2);
    publisher().script.videoAvailable = false;
    Advance(1.0f);
    walker->transform().SetPosition(Vec3(8, 0, 0));
    Advance(9.0f);
    EXPECT_EQ(Save().coin_count, coins + 800);
    EXPECT_EQ(spot->accumulated_unlock_credits, 0);
}

}  // namespace
}  // namespace lumette
