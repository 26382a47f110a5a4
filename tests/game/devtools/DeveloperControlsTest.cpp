#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIEventSystem.h"
#include "game/core/GlobalSystemsManager.h"
#include "game/devtools/DeveloperControls.h"
#include "game/devtools/DeveloperGesture.h"
#include "game/devtools/DeveloperPanel.h"
#include "game/levels/LevelInstanceManager.h"
#include "game/outcome/OutcomeRules.h"
#include "game/persistence/SaveCipherSettings.h"
#include "game/persistence/SaveDataManager.h"
#include "game/persistence/SaveFile.h"
#include "game/runners/GamePlayManager.h"
#include "support/TestWorld.h"

namespace lumette {
namespace {

class DeveloperControls : public TestWorld {
protected:
    void StartGame() {
        ASSERT_TRUE(LoadScene("_index"));
        Advance(5);
        ASSERT_TRUE(SaveDataManager::saveDataManager);
        ASSERT_TRUE(LevelInstanceManager::instance);
    }
    // The record as the file on disk holds it, read the way the game reads it.
    SaveData OnDisk() {
        SaveData record;
        auto settings = SaveCipherSettings::Load(world().content());
        auto bytes = Storage::Read(SaveDataManager::SAVE_GAME_DATA_FILE_NAME);
        EXPECT_TRUE(settings && bytes);
        if (!settings || !bytes) return record;
        auto text = save_file::Decode(*bytes, *settings);
        EXPECT_TRUE(text);
        std::string why;
        if (text) {
            EXPECT_TRUE(save_file::FromJsonText(*text, record, &why)) << why;
        }
        return record;
    }
    // Presses the panel's button that reads text.
    bool Press(const std::string& text) {
        for (auto* label : world().FindObjectsOfType<TextLabel>())
            if (GameObject* parent = label->gameObject()->parent(); parent && label->text == text)
                if (auto* button = parent->GetComponent<Button>()) return button->Click();
        return false;
    }
};

TEST_F(DeveloperControls, CoinsAndKeysAreSavedAsTheGameSavesThem) {
    StartGame();
    const int coins = OnDisk().coin_count;
    EXPECT_TRUE(developer::AddCoins(1000));
    EXPECT_EQ(SaveDataManager::saveDataManager->save_data.coin_count, coins + 1000);
    EXPECT_EQ(OnDisk().coin_count, coins + 1000);
    EXPECT_TRUE(developer::AddKeys(5));
    EXPECT_EQ(OnDisk().chest_keys_count, 5);
    // Taking more keys than there are leaves none, never a negative count.
    EXPECT_TRUE(developer::AddKeys(-50));
    EXPECT_EQ(OnDisk().chest_keys_count, 0);
}

TEST_F(DeveloperControls, LevelJumpWritesTheCountersAWonLevelWritesAndPlaysThatLevel) {
    StartGame();
    const SaveData before = OnDisk();
    ASSERT_TRUE(developer::JumpToLevel(world(), 7));
    const SaveData after = OnDisk();
    EXPECT_EQ(after.fake_current_level_index, 6);
    EXPECT_EQ(after.current_level_index,
              NextLevelSceneIndex(before.current_level_index, GlobalSystemsManager::max_level_index));
    Advance(5);
    ASSERT_TRUE(LevelInstanceManager::instance);
    EXPECT_EQ(LevelInstanceManager::GetLevelNumber(), 7);
    EXPECT_FALSE(developer::JumpToLevel(world(), 0));
    EXPECT_EQ(OnDisk().fake_current_level_index, 6);
}

TEST_F(DeveloperControls, PanelOpensOnlyBehindTheSwitchAndItsButtonsUseTheSameOperations) {
    StartGame();
    auto& panel = DeveloperPanel::Of(world());
    EXPECT_FALSE(panel.Toggle());
    ASSERT_TRUE(developer::SetSwitch(true));
    EXPECT_TRUE(OnDisk().developer_master_control_system_set_active);
    ASSERT_TRUE(panel.Toggle());
    Step();
    const int coins = OnDisk().coin_count;
    ASSERT_TRUE(Press("+1000 coins"));
    EXPECT_EQ(OnDisk().coin_count, coins + 1000);
    const int level = LevelInstanceManager::GetLevelNumber();
    ASSERT_TRUE(Press("+1"));
    ASSERT_TRUE(Press("+1"));
    ASSERT_TRUE(Press("Go"));
    EXPECT_EQ(OnDisk().fake_current_level_index, level + 1);
    Advance(5);
    EXPECT_EQ(LevelInstanceManager::GetLevelNumber(), level + 2);
    EXPECT_TRUE(panel.open());  // it stays over the level change
    ASSERT_TRUE(Press("Data set A"));
    EXPECT_EQ(developer::DataSet(), 'B');
}

TEST_F(DeveloperControls, FingersHeldInBothTopCornersTurnTheSwitchOnAndOpenThePanel) {
    StartGame();
    DeveloperGesture::Install(world());
    auto& panel = DeveloperPanel::Of(world());
    // One corner alone, or both for less than the hold, does nothing.
    TouchDown(40, 1880, 1);
    Advance(4);
    TouchDown(1040, 1880, 2);
    Advance(DeveloperGesture::kHoldSeconds - 0.5f);
    EXPECT_FALSE(developer::SwitchedOn());
    Advance(1);
    EXPECT_TRUE(developer::SwitchedOn());
    EXPECT_TRUE(panel.open());
    // Held on, it does not flicker the panel; lifted and made again, it closes it.
    Advance(DeveloperGesture::kHoldSeconds + 1);
    EXPECT_TRUE(panel.open());
    TouchUp(1);
    TouchUp(2);
    TouchDown(40, 1880, 1);
    TouchDown(1040, 1880, 2);
    Advance(DeveloperGesture::kHoldSeconds + 0.5f);
    EXPECT_FALSE(panel.open());
}

TEST_F(DeveloperControls, ThePanelDrawsOverEveryScreenOfTheGame) {
    StartGame();
    ASSERT_TRUE(developer::SetSwitch(true));
    ASSERT_TRUE(DeveloperPanel::Of(world()).Toggle());
    Step();
    std::vector<UIDrawItem> items;
    UIEventSystem::Of(world()).CollectDrawList(items);
    auto inPanel = [](const UIDrawItem& item) {
        for (const GameObject* go = item.graphic->gameObject(); go; go = go->parent())
            if (go->name == "DeveloperPanel") return true;
        return false;
    };
    auto first = std::find_if(items.begin(), items.end(), inPanel);
    ASSERT_NE(first, items.end());
    for (auto it = first; it != items.end(); ++it)
        EXPECT_TRUE(inPanel(*it)) << it->graphic->gameObject()->name << " draws over the panel";
}

TEST_F(DeveloperControls, TheGesturesFingersDoNotReachTheGameOnceItIsMade) {
    StartGame();
    DeveloperGesture::Install(world());
    ASSERT_TRUE(GamePlayManager::instance);
    ASSERT_FALSE(GamePlayManager::instance->run_started());
    SaveDataManager::saveDataManager->save_data.main_tutorial_given = true;  // a tap then starts the run
    // On the start screen, where the whole screen is the button that starts the run: made once it opens
    // the panel, whose card then lies under the fingers; made again it closes it, and the fingers lift
    // over the start screen itself.
    auto gesture = [this] {
        TouchDown(40, 1880, 1);
        TouchDown(1040, 1880, 2);
        Advance(DeveloperGesture::kHoldSeconds + 0.5f);
        EXPECT_TRUE(input().touches().empty());  // cancelled for the game, then gone
        TouchUp(1);
        TouchUp(2);
        Advance(1);
    };
    gesture();
    ASSERT_TRUE(DeveloperPanel::Of(world()).open());
    gesture();
    ASSERT_FALSE(DeveloperPanel::Of(world()).open());
    Advance(2);
    EXPECT_FALSE(GamePlayManager::instance->run_started());
    // Lifted, a finger is the game's again: a tap below the panel starts the run.
    TouchDown(540, 300);
    TouchUp();
    Advance(3);
    EXPECT_TRUE(GamePlayManager::instance->run_started());
}

}  // namespace
}  // namespace lumette
