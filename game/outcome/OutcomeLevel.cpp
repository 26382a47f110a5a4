/*
 * Gathers the level facts, data set and save record that the outcome code needs, and runs scene
 * changes behind the loading curtain. The accessors look up their managers afresh on each call and
 * return null or false when one is absent, so callers must test the result.
 */
#include "game/outcome/OutcomeLevel.h"

#include "game/core/GlobalSystemsManager.h"
#include "game/core/LoadingScreenManager.h"
#include "game/levels/LevelManager.h"
#include "game/persistence/SaveDataManager.h"
#include "game/shared/TrackLevel.h"

namespace lumette::outcome {

OutcomeLevelFacts CurrentLevel() {
    OutcomeLevelFacts f;
    if (auto* level = LevelInstanceManager::instance.get()) {
        f.level_ID = level->level_ID;
        f.gameMode = level->gameMode;
        f.key_item_override = level->KEY_ITEM_OVERRIDE;
        f.grant_key_item_as_gift = level->GRANT_KEY_ITEM_AS_GIFT;
        f.multiplayer = level->multiplayer;
        f.level_number = LevelInstanceManager::GetLevelNumber();
        return f;
    }
    // No level instance: the facts come from the track instead, which leaves
    // grant_key_item_as_gift at none.
    const TrackLevelFacts& t = TrackLevel::Get();
    f.level_ID = t.level_ID;
    f.level_number = t.level_number;
    // The mode is carried over by number, so both sides must number the modes alike.
    f.gameMode = static_cast<GameMode>(static_cast<int>(t.game_mode));
    f.key_item_override = t.key_item_override;
    f.multiplayer = t.multiplayer;
    return f;
}

const LevelIndexDataSet_SO* ActiveDataSet() {
    auto* levels = LevelManager::instance.get();
    return levels && levels->levelIndexDataSet_SO ? levels->levelIndexDataSet_SO.get() : nullptr;
}

SaveData* Save() {
    return SaveDataManager::saveDataManager ? &SaveDataManager::saveDataManager->save_data : nullptr;
}

bool SaveNow() {
    return SaveDataManager::saveDataManager && SaveDataManager::saveDataManager->saveGame();
}

void ThroughCurtain(Component& owner, std::function<void()> then) {
    LoadingScreenManager* curtain = nullptr;
    if (auto* g = GlobalSystemsManager::globalSystemsManager.get(); g && g->loading_screen_widget)
        curtain = g->loading_screen_widget.get();
    if (!curtain) curtain = LoadingScreenManager::loading_screen_manager.get();
    if (!curtain) return then();
    // The curtain may call back after the owner is gone; the Ref is tested then, and the scene
    // change is dropped with it.
    Ref<Component> self(&owner);
    curtain->openLoadingScreen([self, then = std::move(then)] {
        if (self) then();
    });
}

}  // namespace lumette::outcome
