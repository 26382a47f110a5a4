/*
 * Checks how a saved level counter turns into a running level. Plain functions come first: the
 * choice of data set, the wrap of the counter and the replay speed. The scene tests then put a
 * counter into the save data and load level_0, after which LevelManager holds the catalogue and
 * the chosen entry, and LevelInstanceManager holds that level's number, speed, light and parts.
 * Both are reached through static instance pointers, so the save manager has to exist before the
 * scene loads, and the looped test rebuilds the world for each counter.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/RenderWorld.h"
#include "game/levels/LevelCatalogue.h"
#include "game/levels/LevelInstanceManager.h"
#include "game/levels/LevelManager.h"
#include "game/persistence/SaveDataManager.h"
#include "support/TestWorld.h"

namespace lumette {
namespace {

// The cases agree with a split by odd and even that also covers negative groups. In C++ -1 % 2 is
// -1, so a check for a remainder of exactly 1 would put group -1 in the wrong set.
TEST(LevelSelection, DataSetFollowsTheABGroup) {
    struct Case {
        int group;
        LevelIndexDataSetID set;
    };
    for (Case c :
         {Case{-1, LevelIndexDataSetID::dress_up_inserts}, Case{0, LevelIndexDataSetID::mixed_in_pets},
          Case{1, LevelIndexDataSetID::dress_up_inserts}, Case{2, LevelIndexDataSetID::mixed_in_pets},
          Case{-2, LevelIndexDataSetID::mixed_in_pets}})
        EXPECT_EQ(DataSetForABGroup(c.group), c.set) << c.group;
}

TEST(LevelSelection, CounterWrapsSafelyAndReplaysRunFaster) {
    struct Case {
        long long counter;
        int length, entry;
    };
    // Besides the plain wrap (27 - 2 * 12 = 3), a negative counter lands at the end of the list, a
    // length of 0 gives entry 0 instead of dividing by zero, and the last case needs 64 bits:
    // 4000000000 cut to 32 bits would give 0, not 4.
    for (Case c : {Case{0, 12, 0}, Case{12, 12, 0}, Case{27, 12, 3}, Case{-1, 12, 11}, Case{5, 0, 0},
                   Case{4000000000LL, 12, 4}})
        EXPECT_EQ(SafeModulo(c.counter, c.length), c.entry) << c.counter << " % " << c.length;
    // The speed-up starts exactly when the counter reaches the length: 11 of 12 keeps 2.5, while
    // 12 of 12 gives 2.5 * 1.5 = 3.75.
    EXPECT_FLOAT_EQ(StartSpeedFor(2.5f, 11, 12), 2.5f);
    EXPECT_FLOAT_EQ(StartSpeedFor(2.5f, 12, 12), 3.75f);
}

// Entries in the dress_up_inserts catalogue the level scenes use (new levels are appended to it).
int InsertsLength(World& world) {
    auto set = world.content().Load<LevelIndexDataSet_SO>("levels/dress_up_inserts");
    // A set that fails to load counts as length 0, which the ASSERT_GE in the first scene test
    // turns into an early stop.
    return set ? static_cast<int>(set->levelIndexDatas.size()) : 0;
}

class LevelScene : public TestWorld {
protected:
    // A level scene on its own, as after start-up, with the given levels won so far.
    void Open(int counter) {
        // The new manager is built before the assignment destroys the one from an earlier Open, so
        // two exist for a moment. The counter must be set before the scene loads, because the
        // level is picked from it.
        manager = std::make_unique<SaveDataManager>(SaveCipherSettings::Load(world().content()));
        manager->save_data.fake_current_level_index = counter;
        // A failed ASSERT leaves Open but not the test that called it, so callers that go on to
        // use the instances may still find them null.
        ASSERT_TRUE(LoadScene("level_0"));
        Step(2);
    }
    std::unique_ptr<SaveDataManager> manager;
};

TEST_F(LevelScene, PicksTheEntryAndConfiguresTheInstance) {
    struct Case {
        int counter;
        const char* instance;
        int number;
        float speed;
    };
    // dress_up_inserts (one entry a bonus level): the first is authored at 2.5, the fifth at 2.6.
    const int n = InsertsLength(world());
    ASSERT_GE(n, 13);
    // Expectations are written in terms of n so that appended levels don't break them. For 2n + 3
    // the entry wraps to index 3, the number stays unwrapped at 2n + 4, and the speed is 2.6 * 1.5
    // = 3.9: a second replay is no faster than the first.
    for (Case c : {Case{0, "lvl_candy_lane", 1, 2.5f}, Case{n, "lvl_candy_lane", n + 1, 3.75f},
                   Case{2 * n + 3, "lvl_glitter_gates", 2 * n + 4, 3.9f}}) {
        SCOPED_TRACE(c.counter);
        // The framework sets the fixture up once per test, so each counter gets its fresh world
        // here by hand. n is a plain int and outlives the world it was read from.
        TearDown();
        SetUp();
        Open(c.counter);
        ASSERT_TRUE(LevelManager::instance);
        EXPECT_EQ(LevelManager::instance->levelIndexDataSet_SO->levelIndexDataSetID,
                  LevelIndexDataSetID::dress_up_inserts);
        EXPECT_EQ(LevelManager::instance->catalogueLength(), n);
        EXPECT_TRUE(world().scenes().IsLoaded(c.instance));
        ASSERT_TRUE(LevelInstanceManager::instance);
        EXPECT_EQ(LevelInstanceManager::instance->name(), c.instance);
        EXPECT_EQ(LevelInstanceManager::GetLevelNumber(), c.number);
        EXPECT_FLOAT_EQ(LevelInstanceManager::instance->game_start_speed, c.speed);
        EXPECT_EQ(LevelInstanceManager::instance->level_ID, LevelManager::instance->CALC_LEVEL_INDEX);
        EXPECT_TRUE(LevelInstanceManager::instance->tutorialGuideWidget);  // the level scene's own
        // Comparing with the condition also demands that the message is absent on a first
        // play-through.
        EXPECT_EQ(log.Contains("Game Replay In Effect"), c.counter >= n);
    }
}

TEST_F(LevelScene, LookupsAndTheLastMatchingOption) {
    Open(0);
    LevelManager& levels = *LevelManager::instance;
    EXPECT_EQ(levels.GetLevelIndex("lvl_sugar_hills"), 2);
    EXPECT_EQ(levels.GetLevelIndex("no_such_level"), -1);
    // The lookup by counter wraps, so length + 2 gives the same entry as index 2.
    EXPECT_EQ(levels.GetLevelIndexData(InsertsLength(world()) + 2)->level_name, "lvl_sugar_hills");
    auto later = std::make_shared<LevelIndexDataSet_SO>();
    later->levelIndexDataSetID = LevelIndexDataSetID::dress_up_inserts;
    later->levelIndexDatas = {LevelIndexData{}, LevelIndexData{}};
    later->levelIndexDatas[0].level_name = "twice";
    later->levelIndexDatas[1].level_name = "twice";
    // Two options now carry the same ID. The option added last wins, whereas GetLevelIndex returns
    // the first of two entries with the same name.
    levels.levelIndexDataSet_SO_OPTIONS.push_back(later);
    levels.ActivateDataSet(LevelIndexDataSetID::dress_up_inserts);
    EXPECT_EQ(levels.levelIndexDataSet_SO, later);
    EXPECT_EQ(levels.GetLevelIndex("twice"), 0);
    levels.ActivateDataSet(LevelIndexDataSetID::made_for_Ads);  // no option: the active set stays
    EXPECT_EQ(levels.levelIndexDataSet_SO, later);
    // With an empty list there is nothing to wrap into, so the lookup must give null and the
    // play-through count 0 instead of dividing by a length of 0.
    levels.levelIndexDatas.clear();
    EXPECT_EQ(levels.GetLevelIndexData(3), nullptr);
    EXPECT_EQ(levels.GetPlayThroughCount(), 0);
}

TEST_F(LevelScene, KeyItemLevelConfiguresACopyOfItsStartingBuild) {
    manager = std::make_unique<SaveDataManager>(SaveCipherSettings::Load(world().content()));
    GameObject* root = Make("lvl_test");
    auto* level = root->AddComponent<LevelInstanceManager>();
    (void)level;
    auto build = std::make_shared<CharacterStructureBuildData_SO>();
    GameObject* second = Make("lvl_test_2");
    // The object is inactive while its fields are filled in, so that activating it configures the
    // level from the finished values.
    second->SetActive(false);
    auto* configured = second->AddComponent<LevelInstanceManager>();
    configured->gameMode = GameMode::key_item;
    configured->KEY_ITEM_OVERRIDE = KeyItemID::money_roll;
    configured->STARTING_characterStructureBuildData_SO = build;
    second->SetActive(true);
    ASSERT_NE(configured->STARTING_characterStructureBuildData_SO, build);
    EXPECT_TRUE(configured->STARTING_characterStructureBuildData_SO->ACTIVATE_KEYITEM);
    EXPECT_FALSE(configured->STARTING_characterStructureBuildData_SO->ACTIVATE_MOUNT);
    EXPECT_EQ(configured->STARTING_characterStructureBuildData_SO->key_item_id, KeyItemID::money_roll);
    // The build passed in must stay untouched, since writing the key item into a shared asset
    // would carry it into whatever else uses that asset.
    EXPECT_FALSE(build->ACTIVATE_KEYITEM);
    EXPECT_EQ(build->key_item_id, KeyItemID::none);
    EXPECT_EQ(configured->level_ID, -1);  // no level scene: not in a catalogue
}

// The parts of one slot in a level's working catalogue.
std::vector<BodyPartID> PartsOf(const BodyPartsDatabase_SO& catalogue, BodyPartType type) {
    // Parts are gathered from every collection of the type, so the exact one-element comparisons
    // below also catch a part held twice.
    std::vector<BodyPartID> ids;
    for (const auto& collection : catalogue.collections)
        if (collection.type == type)
            for (const auto& entry : collection.parts) ids.push_back(entry.bodyPartID);
    return ids;
}

TEST_F(LevelScene, UnbakedLevelBakesItsPartsAndTakesItsAmbientLight) {
    Open(2);  // lvl_sugar_hills: a warm ambient light, no baked parts in its scene
    LevelInstanceManager& level = *LevelInstanceManager::instance;
    ASSERT_EQ(level.name(), "lvl_sugar_hills");
    Color warm = RenderWorld::Of(world()).settings.ambientLight;
    EXPECT_NEAR(warm.r, 1.0f, 1e-3f);
    EXPECT_NEAR(warm.b, 0xc4 / 255.0f, 1e-3f);
    const BodyPartsDatabase_SO& parts = *level.BODY_PARTS_DATABASE;
    // Baking narrows the parts within the slots but keeps as many collections as the baseline has.
    EXPECT_EQ(parts.collections.size(),
              LevelManager::instance->BASELINE_BODY_PARTS_DATBASE->collections.size());
    auto outfits = PartsOf(parts, BodyPartType::outfit);
    EXPECT_NE(std::find(outfits.begin(), outfits.end(), BodyPartID::mud_coverup), outfits.end());
    EXPECT_EQ(PartsOf(parts, BodyPartType::hat), std::vector<BodyPartID>{BodyPartID::golden_hat});
    const auto& start = *level.STARTING_characterStructureBuildData_SO;
    EXPECT_EQ(PartsOf(parts, BodyPartType::head), std::vector<BodyPartID>{start.head_id});

    // Baking again gives the same subset; a part asked for twice is held once; a missing one is logged.
    auto before = level.LEVEL_REQUIRED_BODY_PARTS_Collections;
    // The collections were copied into before by value, because the next call works on the same
    // member. The starting build is passed again as an include, so parts added twice would show up
    // as larger sizes.
    std::vector<Asset<CharacterStructureBuildData_SO>> includes{
        level.STARTING_characterStructureBuildData_SO};
    level.GenerateBodyPartsCollectionRequiredForLevel(
        LevelManager::instance->BASELINE_BODY_PARTS_DATBASE.get(), &includes);
    ASSERT_EQ(level.LEVEL_REQUIRED_BODY_PARTS_Collections.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(level.LEVEL_REQUIRED_BODY_PARTS_Collections[i].parts.size(), before[i].parts.size());
    // The outfit mud_coverup is requested as a hat: the ID alone is not enough, it has to exist in
    // the slot asked for.
    level.AddToLEVEL_REQUIRED_BODY_PARTS_CollectionsIfNew(
        LevelManager::instance->BASELINE_BODY_PARTS_DATBASE.get(), BodyPartType::hat,
        BodyPartID::mud_coverup);
    EXPECT_TRUE(log.Contains("hat:mud_coverup Bodypart cant be found"));
    // Once the level is destroyed, level, parts and start must not be used any more; warm is a
    // copy and stays valid.
    world().Destroy(level.gameObject());
    Step();
    EXPECT_NE(RenderWorld::Of(world()).settings.ambientLight.b, warm.b);  // the next level's light is its own
}

}  // namespace
}  // namespace lumette
