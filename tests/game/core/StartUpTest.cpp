/*
 * Plays start-up from the index scene to a level and checks what it leaves behind: the global
 * systems, the save, the loading curtain and the active scene. A test that needs earlier progress
 * calls Saved first, and RunStartUp then loads the index scene and lets four seconds pass. The
 * helpers save() and curtain() follow static pointers, so they are used once start-up has run.
 * Tests that need several starts call TearDown and SetUp between them to begin again with a new
 * world.
 */
#include <gtest/gtest.h>

#include "game/core/ChestKeysLabel.h"
#include "game/core/GameManager.h"
#include "game/core/GlobalSystemsManager.h"
#include "game/core/LoadingScreenManager.h"
#include "game/levels/LevelInstanceManager.h"
#include "game/levels/LevelManager.h"
#include "game/persistence/SaveDataManager.h"
#include "support/TestWorld.h"

namespace lumette {
namespace {

class StartUp : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // A deliberately different starting value: start-up has to replace it, and the tests below
        // expect 3 afterwards.
        GlobalSystemsManager::max_level_index = 7;
    }
    // Writes a save file as an earlier run left it.
    void Saved(const std::function<void(SaveData&)>& change) {
        // The cipher settings come from the same content the game loads, so the file written here
        // can be read by the start-up that follows.
        SaveDataManager writer(SaveCipherSettings::Load(world().content()));
        change(writer.save_data);
        ASSERT_TRUE(writer.saveGame());
    }
    SaveData& save() { return SaveDataManager::saveDataManager->save_data; }
    LoadingScreenManager& curtain() { return *LoadingScreenManager::loading_screen_manager; }
    // Start-up from the index scene until the first level is on screen.
    void RunStartUp() {
        ASSERT_TRUE(LoadScene("_index"));
        // Long enough for the two-second splash wait, the scene load and the curtain's closing.
        Advance(4);
        ASSERT_TRUE(GlobalSystemsManager::globalSystemsManager);
    }
};

TEST_F(StartUp, SetUpWaitsForTheReadyCallbackAndTheSplashTime) {
    struct Case {
        float ready, notBefore;
    };
    // Set-up happens at the later of the ready callback and two seconds: ready at 0.5 still waits
    // until 2, ready at 3 waits until 3. Each case looks 0.05 seconds before that moment and 0.05
    // after it.
    for (Case c : {Case{0.5f, 2.0f}, Case{3.0f, 3.0f}}) {
        SCOPED_TRACE(c.ready);
        TearDown();
        SetUp();
        // Set after SetUp and before the index scene loads, so the delay is in place when start-up
        // begins.
        publisher().script.readyDelay = c.ready;
        ASSERT_TRUE(LoadScene("_index"));
        auto* manager = world().FindObjectOfType<GlobalSystemsManager>();
        ASSERT_NE(manager, nullptr);
        Advance(c.notBefore - 0.05f);
        EXPECT_FALSE(manager->isSetUp());
        Advance(0.1f);
        EXPECT_TRUE(manager->isSetUp());
    }
    publisher().script.readyDelay = std::nullopt;  // never ready: the index scene stays
    TearDown();
    SetUp();
    publisher().script.readyDelay = std::nullopt;
    ASSERT_TRUE(LoadScene("_index"));
    Advance(10);
    EXPECT_FALSE(GlobalSystemsManager::globalSystemsManager);
    EXPECT_EQ(world().scenes().ActiveSceneName(), "_index");
}

TEST_F(StartUp, FreshInstallGrantsFirstItemsSavesAndLiftsTheCurtainOnLevelZero) {
    RunStartUp();
    EXPECT_EQ(world().scenes().ActiveSceneName(), "level_0");
    EXPECT_TRUE(world().scenes().IsLoaded("lvl_candy_lane"));
    EXPECT_EQ(GlobalSystemsManager::max_level_index, 3);
    EXPECT_TRUE(save().first_time_setup_complete);
    EXPECT_TRUE(Storage::Exists(SaveDataManager::SAVE_GAME_DATA_FILE_NAME));
    StoreSaveData& store = save().storeSaveData;
    EXPECT_EQ(store.GetActiveItemID(ItemCategoryID::dance), ItemID::normal_dance);
    EXPECT_EQ(store.GetActiveItemID(ItemCategoryID::character), ItemID::eagle);
    EXPECT_EQ(store.GetActiveItemID(ItemCategoryID::mount), ItemID::alpaca_mount);
    EXPECT_EQ(store.GetActiveItemID(ItemCategoryID::meta_item), ItemID::magic_mirror);
    EXPECT_TRUE(log.Contains("cat_items dance"));
    EXPECT_TRUE(log.Contains("cat_items "));
    EXPECT_TRUE(log.Contains("AttachLevelInstanceManager"));
    EXPECT_FALSE(curtain().loading_screen_is_covering_screen);
    EXPECT_FALSE(curtain().actual_screen->activeSelf());
    EXPECT_TRUE(world().services().mediation().PauseGameFlag());
    // Global systems survive the load and are published.
    EXPECT_TRUE(AdsManager::instance && AdsManager::instance->isReady());
    EXPECT_FALSE(GlobalSystemsManager::globalSystemsManager->system_start_time.empty());
}

TEST_F(StartUp, SavedSceneIndexIsBoundedByTheLevelScenesInTheBuild) {
    struct Case {
        int saved;
        const char* loaded;
        int after;
    };
    // An index outside 0 to 3 goes back to 0; it is not clamped to the nearest level. The 5
    // matters because it lies below the fixture's 7 and is refused only if start-up has worked out
    // the bound anew.
    for (Case c :
         {Case{2, "level_2", 2}, Case{5, "level_0", 0}, Case{9, "level_0", 0}, Case{-3, "level_0", 0}}) {
        SCOPED_TRACE(c.saved);
        TearDown();
        SetUp();
        Saved([&](SaveData& r) {
            r.first_time_setup_complete = true;
            r.current_level_index = c.saved;
        });
        RunStartUp();
        EXPECT_EQ(world().scenes().ActiveSceneName(), c.loaded);
        EXPECT_EQ(GlobalSystemsManager::max_level_index, 3);
        EXPECT_EQ(save().current_level_index, c.after);
        // A second manager reads the file back, which shows the value reached storage and not just
        // the running game's memory.
        SaveDataManager reread(SaveCipherSettings::Load(world().content()));
        reread.loadGame();
        EXPECT_EQ(reread.save_data.current_level_index, c.after);  // the reset was saved
        // Points the static back at the running game's manager. The local reread is destroyed at
        // the end of this pass, so the static must not be left on it.
        SaveDataManager::saveDataManager = GlobalSystemsManager::globalSystemsManager->saveManager();
    }
}

TEST_F(StartUp, StoredABGroupIsResetSavedAndReportedOnce) {
    Saved([](SaveData& r) {
        r.first_time_setup_complete = true;
        r.ABTestID = 2;
    });
    // Start-up replaces the stored group 2 with -1 and sends a single event that carries the new
    // value.
    RunStartUp();
    auto& events = world().services().localAnalytics()->events;
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "ABTest");
    EXPECT_EQ(events[0].value, -1);
    EXPECT_TRUE(log.Contains("ABTestID :-1"));
    EXPECT_EQ(GlobalSystemsManager::globalSystemsManager->ABTestID, -1);

    TearDown();
    SetUp();  // the next start: nothing to report
    RunStartUp();
    EXPECT_TRUE(world().services().localAnalytics()->events.empty());
}

TEST_F(StartUp, ReturningToTheIndexSceneDoesNotSetUpTwice) {
    RunStartUp();
    GlobalSystemsManager* first = GlobalSystemsManager::globalSystemsManager.get();
    // Start-up may already have saved, so the count is taken here and compared later: the second
    // visit to the index scene must add no save.
    int saves = log.Count("<<SaveGame called>>");
    world().FindObjectOfType<GameManager>()->GoToLevelSelect();
    Advance(4);
    EXPECT_EQ(GlobalSystemsManager::globalSystemsManager.get(), first);
    EXPECT_EQ(world().FindObjectsOfType<GlobalSystemsManager>().size(), 1u);
    EXPECT_EQ(world().FindObjectsOfType<LoadingScreenManager>(true).size(), 1u);
    EXPECT_EQ(log.Count("<<SaveGame called>>"), saves);
    EXPECT_EQ(world().scenes().ActiveSceneName(), "level_0");
    EXPECT_TRUE(LevelInstanceManager::instance);
}

TEST_F(StartUp, RestartGoesThroughTheCurtainAndDropsTheOldScenesListeners) {
    RunStartUp();
    SaveData& r = save();
    size_t listeners = r.COIN_COUNT_CHANGED.Count();
    EXPECT_EQ(listeners, 1u);
    GameManager* before = world().FindObjectOfType<GameManager>();
    // The Ref turns false once the manager is destroyed, so it can be tested after the scene
    // change, when the raw pointer must no longer be used.
    Ref<GameManager> old(before);
    before->RestartClicked();
    EXPECT_TRUE(log.Contains("LogLevelRestarted called"));
    EXPECT_TRUE(curtain().loading_screen_is_covering_screen);
    Advance(0.3f);
    EXPECT_TRUE(old);  // the scene changes only once the curtain covers the game
    Advance(2);
    EXPECT_FALSE(old);
    EXPECT_EQ(world().scenes().ActiveSceneName(), "level_0");
    EXPECT_FALSE(curtain().loading_screen_is_covering_screen);
    EXPECT_EQ(r.COIN_COUNT_CHANGED.Count(), 1u);  // the new manager only
    // The save data outlives the scene, so the new manager has to be listening for its label to
    // change. It reads 125 after adding 25, from the 100 coins held before.
    r.IncrementCoinCount(25);
    EXPECT_EQ(world().FindObjectOfType<GameManager>()->coin_count_text, "125");

    // Next level goes through the curtain to the saved scene index.
    r.current_level_index = 1;
    world().FindObjectOfType<GameManager>()->NextLevel();
    Advance(2);
    EXPECT_EQ(world().scenes().ActiveSceneName(), "level_1");
}

TEST_F(StartUp, CurtainCallbacks) {
    RunStartUp();
    int first = 0, second = 0;
    curtain().openLoadingScreen([&] { ++first; });
    // Two frames let the animator enter its open state while the panel is still on its way down.
    Step(2);
    // The panel moves through its animator, and the slide follows the state.
    Animator& animator = *curtain().loading_screen_animator;
    EXPECT_TRUE(animator.IsInState("open"));
    auto* panel = curtain().actual_screen->GetComponent<RectTransform>();
    EXPECT_GT(panel->anchorMin.y, 0.5f);
    // Asked to open again while still opening, the curtain keeps the newest callback and drops the
    // earlier one, so first stays at 0.
    curtain().openLoadingScreen([&] { ++second; });
    Advance(1);
    EXPECT_EQ(first, 0);  // replaced before the open animation ended
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(animator.IsInState("covering"));
    // An anchor of 0 means the panel's lower edge has reached the bottom of its parent; above 0.5
    // it was still in the upper half.
    EXPECT_FLOAT_EQ(panel->anchorMin.y, 0);
    // Closing accepts a null callback. The covering flag drops while the close animation still
    // runs, but the panel is switched off only after it ends.
    curtain().closeLoadingScreen(nullptr);
    Advance(0.3f);
    EXPECT_TRUE(animator.IsInState("close"));
    EXPECT_FALSE(curtain().loading_screen_is_covering_screen);
    Advance(1);
    EXPECT_FALSE(curtain().actual_screen->activeSelf());
    EXPECT_EQ(second, 1);
}

// Up to five keys are drawn as that many sprites in a row, and six switch to one sprite with a
// number. The rows for 5 and 6 pin both sides of that change, and zero keys give an empty label.
TEST(ChestKeysLabel, Table) {
    struct Case {
        int keys;
        std::string label;
    };
    for (const Case& c :
         {Case{0, ""}, Case{3, "<sprite=5><sprite=5><sprite=5>"},
          Case{5, "<sprite=5><sprite=5><sprite=5><sprite=5><sprite=5>"}, Case{6, "<sprite=5> x 6"}})
        EXPECT_EQ(ChestKeysLabel(c.keys), c.label) << c.keys;
    EXPECT_EQ(LevelLabel(13), " LEVEL 13");
}

}  // namespace
}  // namespace lumette
