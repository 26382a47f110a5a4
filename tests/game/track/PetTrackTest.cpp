// A dress-your-pet level's track: its pet gates and pick-ups say whether they bring the pet closer to
// its target look, a pick-up dresses the mount she rides, and she runs at her mount's speed.
#include "game/mounts/MountPartsItemWidget.h"
#include "game/mounts/MountWidget.h"
#include "game/shared/MountStructureBuildData_SO.h"
#include "game/track/TrackFixture.h"

namespace lumette {
namespace {

// Keeps one target look for the tests to share: an alpaca in a cowboy hat with a pink skin. It is
// not put into the facts here, so each test decides whether its level has a target at all.
class PetTrackTest : public TrackTest {
protected:
    // The base set-up comes first, so that the mode and the solo setting written here are the ones
    // that stand. With no second runner, the gates and items need no lane copies.
    void SetUp() override {
        TrackTest::SetUp();
        facts.game_mode = TrackLevelFacts::Mode::dress_your_pet;
        facts.multiplayer = false;
        look = std::make_shared<MountStructureBuildData_SO>();
        look->mount = MountID::alpaca;
        look->hat = MountPartID::alpaca_cowboi_hat;
        look->skin_standardColor_id = StandardColor::pink;
    }
    // Both tested gate types go through here: a part gate is judged by the part and a skin gate by
    // the colour, and the unused one is passed as none.
    GateWidget* PetGate(GateType type, MountPartID part, StandardColor color) {
        auto* gate = Plain("Gate")->AddComponent<GateWidget>();
        gate->gateType = type;
        gate->mountPartID = part;
        gate->extra_info_standardColor = color;
        return gate;
    }
    std::shared_ptr<MountStructureBuildData_SO> look;
};

TEST_F(PetTrackTest, PetGatesAreColouredByThePetsTargetLookWhenTheLevelHasOne) {
    struct Case {
        bool with_look;
        GateType type;
        MountPartID part;
        StandardColor color;
        GateColor shown;
    };
    const Case cases[] = {
        {true, GateType::MOUNT_PART_SELECT, MountPartID::alpaca_cowboi_hat, StandardColor::none,
         GateColor::green},
        {true, GateType::MOUNT_PART_SELECT, MountPartID::alpaca_irish_hat, StandardColor::none,
         GateColor::red},
        {true, GateType::MOUNT_SKIN_COLOR_SELECT, MountPartID::none, StandardColor::pink, GateColor::green},
        {true, GateType::MOUNT_SKIN_COLOR_SELECT, MountPartID::none, StandardColor::blue, GateColor::red},
        // Without a target look a pet part gate is always blue, as every pet choice is fine.
        {false, GateType::MOUNT_PART_SELECT, MountPartID::alpaca_irish_hat, StandardColor::none,
         GateColor::blue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.part) + " " + EnumName(c.color));
        // Set before Begin, because the gate's colour is read straight after it with no further
        // step.
        facts.pet_target = c.with_look ? look : nullptr;
        MakeLayout();
        GateWidget* gate = PetGate(c.type, c.part, c.color);
        Begin();
        EXPECT_EQ(gate->gateColor, c.shown);
        // The cases share one world with no tear-down in between, so the finished layout is
        // switched off before the next case makes its own.
        layoutGo->SetActive(false);
    }
}

TEST_F(PetTrackTest, APickUpDressesTheMountSheRidesAndSheRunsAtItsSpeed) {
    facts.pet_target = look;
    MakeLayout();
    Heroine();
    CharacterStructureWidget* character = runner->characterStructureWidget.get();
    GameObject* petGo = Make("Alpaca", character->gameObject());
    auto* pet = petGo->AddComponent<MountWidget>();
    pet->mountID = MountID::alpaca;
    pet->move_speed = 3.5f;
    // The mount's placement point and the parts offered below carry the same placement ID,
    // hat_point, which gives the hat a place to go on this mount.
    MountPartPlacementData hatPoint;
    hatPoint.mountPartPlacementID = MountPartPlacementID::hat_point;
    hatPoint.placement_point = &Make("HatPoint", petGo)->transform();
    pet->mountPartPlacementDatas.push_back(hatPoint);
    character->mounts.emplace_back(static_cast<ICharacterMount*>(pet));

    // One parent for both items makes them a row, which is why taking the first also closes the
    // second.
    GameObject* items = Plain("Items");
    MountPartsItemWidget* offered[2] = {};
    for (int i = 0; i < 2; ++i) {
        GameObject* itemGo = Make(i == 0 ? "Good" : "Other", items);
        offered[i] = itemGo->AddComponent<MountPartsItemWidget>();
        auto* part = Make("Part", itemGo)->AddComponent<MountPartWidget>();
        part->mountPartID = i == 0 ? MountPartID::alpaca_cowboi_hat : MountPartID::alpaca_irish_hat;
        part->mountPartPlacementID = MountPartPlacementID::hat_point;
        offered[i]->mount_parts_list.emplace_back(part);
    }
    Begin();
    EXPECT_TRUE(offered[0]->IsGood());
    EXPECT_FALSE(offered[1]->IsGood());
    // Read before she mounts, to compare with her speed once she is off the mount again.
    float own_speed = runner->GetMovementSpeed();
    // Not riding: the pick-up has no mount to dress.
    offered[1]->RunnerEntered("Bot");
    EXPECT_FALSE(offered[1]->taken());
    character->SetMount(MountID::alpaca);
    EXPECT_FLOAT_EQ(runner->GetMovementSpeed(), 3.5f);
    offered[0]->RunnerEntered("Player");
    EXPECT_EQ(pet->WornPartIDs(), std::vector<MountPartID>{MountPartID::alpaca_cowboi_hat});
    // Taking one of the row takes the other out of reach.
    offered[1]->RunnerEntered("Player");
    EXPECT_EQ(pet->WornPartIDs(), std::vector<MountPartID>{MountPartID::alpaca_cowboi_hat});
    EXPECT_FALSE(offered[0]->gameObject()->activeSelf());
    // The other item counts as taken though it was never worn, so entering it again cannot replace
    // the hat she has just been given.
    EXPECT_TRUE(offered[1]->taken());
    // Getting off must bring back her own speed; the mount's 3.5 may not stay behind.
    character->SetMount(MountID::none);
    EXPECT_FLOAT_EQ(runner->GetMovementSpeed(), own_speed);
}

}  // namespace
}  // namespace lumette
