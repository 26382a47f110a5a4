/*
 * Keeps the coin, chest-key and level-number texts current and drives scene changes. Start fills
 * the texts once and then listens to the save data's change events, which lead back to the same
 * update methods. Restart and NextLevel hand their scene load to the loading screen as a callback,
 * or load at once when there is no such screen. AttachLevelInstanceManager closes the screen again
 * if it is still covering the view.
 */
#include "game/core/GameManager.h"

#include "engine/content/Registry.h"
#include "engine/content/SceneManager.h"
#include "engine/core/EventList.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/ChestKeysLabel.h"
#include "game/core/GlobalSystemsManager.h"
#include "game/core/LoadingScreenManager.h"
#include "game/hub/AssetsManager.h"
#include "game/levels/LevelInstanceManager.h"
#include "game/monetisation/AnalyticsManager.h"
#include "game/persistence/SaveDataManager.h"
#include "game/ui/MoneyCountDisplayWidget.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(GameManager);
LUMETTE_REGISTER_METHOD(GameManager, RestartClicked);
LUMETTE_REGISTER_METHOD(GameManager, GoToLevelSelect);

namespace {
// Null when there is no save manager; callers then show zero counts or fall back to level 0.
SaveData* GameSave() {
    return SaveDataManager::saveDataManager ? &SaveDataManager::saveDataManager->save_data : nullptr;
}
// Prefers the loading screen held by the global systems, then the standalone instance; the result
// can be null, so callers must check it.
LoadingScreenManager* Curtain() {
    auto* g = GlobalSystemsManager::globalSystemsManager.get();
    if (g && g->loading_screen_widget) return g->loading_screen_widget.get();
    return LoadingScreenManager::loading_screen_manager.get();
}
}  // namespace

void GameManager::Start() {
    level_number_text = LevelLabel(LevelInstanceManager::GetLevelNumber());
    if (AssetsManager* hub = AssetsManager::MyAssets.get(); hub && hub->level_number_text)
        hub->level_number_text->SetText(level_number_text);
    // Both counters are filled directly because the listeners below run only on later changes.
    UpdateCoinCount();
    UpdateChestKeysCount();
    if (SaveData* save = GameSave()) {
        // Listen ties each registration to this manager: it ends when the level scene unloads.
        Listen(save->COIN_COUNT_CHANGED, [this] { UpdateCoinCount(); });
        Listen(save->CHEST_KEYS_COUNT_CHANGED, [this] { UpdateChestKeysCount(); });
    }
}

void GameManager::UpdateCoinCount() {
    SaveData* save = GameSave();
    int coins = save ? save->coin_count : 0;
    coin_count_text = fmt("{0}", coins);
    if (MoneyCountDisplayWidget* counter = MoneyCountDisplayWidget::instance.get()) {
        counter->UpdateMoneyCount(coins);
        counter->IndicateMoneyAdded();
    }
}

void GameManager::UpdateChestKeysCount() {
    SaveData* save = GameSave();
    chest_keys_text = ChestKeysLabel(save ? save->chest_keys_count : 0);
    if (AssetsManager* hub = AssetsManager::MyAssets.get(); hub && hub->chest_keys_count_text)
        hub->chest_keys_count_text->SetText(chest_keys_text);
}

// The analytics entry is written here and not in Restart, so code that calls Restart directly
// restarts without logging.
void GameManager::RestartClicked() {
    auto* g = GlobalSystemsManager::globalSystemsManager.get();
    if (g && g->analytics_manager)
        g->analytics_manager->LogLevelRestarted(LevelInstanceManager::GetLevelNumber());
    Restart();
}

void GameManager::Restart() {
    // The callback may run after this call has returned, so it captures a Ref and tests it before
    // use instead of holding a bare this pointer.
    Ref<GameManager> self(this);
    LoadingScreenManager* curtain = Curtain();
    if (!curtain) return ActuallyRestart();
    curtain->openLoadingScreen([self] {
        if (self) self->ActuallyRestart();
    });
}

void GameManager::ActuallyRestart() {
    world().scenes().LoadScene(world().scenes().ActiveSceneName());
}

void GameManager::GoToLevelSelect() {
    world().scenes().LoadScene("_index");
}

void GameManager::NextLevel() {
    Ref<GameManager> self(this);
    LoadingScreenManager* curtain = Curtain();
    if (!curtain) return GoToNextLevel();
    curtain->openLoadingScreen([self] {
        if (self) self->GoToNextLevel();
    });
}

void GameManager::GoToNextLevel() {
    SaveData* save = GameSave();
    // An index of 3 gives "level_3". The index is read as it stands and not advanced here, so it
    // must already point at the next level.
    std::string next = fmt("level_{0}", save ? save->current_level_index : 0);
    // A counter from the file that names no level scene falls back to the first one.
    if (!world().scenes().IsInBuild(next)) next = "level_0";
    world().scenes().LoadScene(next);
}

void GameManager::AttachLevelInstanceManager(LevelInstanceManager* m_levelInstanceManager) {
    Log::Info("AttachLevelInstanceManager");
    level_instance_manager = m_levelInstanceManager;
    LoadingScreenManager* curtain = Curtain();
    // The covering check leaves the screen alone when the level was entered without it.
    if (curtain && curtain->loading_screen_is_covering_screen) curtain->closeLoadingScreen(nullptr);
}

}  // namespace lumette
