#include "game/levels/LevelInstanceManager.h"

#include "engine/content/Registry.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/GameManager.h"
#include "game/levels/LevelManager.h"
#include "game/persistence/SaveDataManager.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(LevelInstanceManager);

Ref<LevelInstanceManager> LevelInstanceManager::instance;

void LevelInstanceManager::Awake() {
    instance = this;
    LevelManager* levels = LevelManager::instance.get();
    if (levels && levels->BASELINE_BODY_PARTS_DATBASE) {
        BODY_PARTS_DATABASE = levels->BASELINE_BODY_PARTS_DATBASE->Copy();
        BODY_PARTS_DATABASE->collections = LEVEL_REQUIRED_BODY_PARTS_Collections;
    } else {
        BODY_PARTS_DATABASE = std::make_shared<BodyPartsDatabase_SO>();
        BODY_PARTS_DATABASE->collections = LEVEL_REQUIRED_BODY_PARTS_Collections;
    }
    level_ID = levels ? levels->GetLevelIndex(name()) : -1;
    if (level_ID < 0)
        Log::Error(fmt("LevelInstanceManager: {0} is not in the active level catalogue", name()));
    // Ambient light waits for the render model; the setting is kept for it.
    if (STARTING_characterStructureBuildData_SO)
        STARTING_characterStructureBuildData_SO = STARTING_characterStructureBuildData_SO->Copy();
    activate_mount = gameMode == GameMode::dress_your_pet;
    activate_key_item = gameMode == GameMode::key_item;
    if (STARTING_characterStructureBuildData_SO) {
        STARTING_characterStructureBuildData_SO->ACTIVATE_MOUNT = activate_mount;
        STARTING_characterStructureBuildData_SO->ACTIVATE_KEYITEM = activate_key_item;
        if (KEY_ITEM_OVERRIDE != KeyItemID::none)
            STARTING_characterStructureBuildData_SO->key_item_id = KEY_ITEM_OVERRIDE;
    }
    SaveDataManager* saves = SaveDataManager::saveDataManager;
    int counter = saves ? saves->save_data.fake_current_level_index : 0;
    int length = levels ? levels->catalogueLength() : 0;
    Log::Info(fmt("{0}>={1}", counter, length));
    if (IsReplay(counter, length)) {
        Log::Info("Game Replay In Effect");
        game_start_speed = StartSpeedFor(game_start_speed, counter, length);
    }
}

void LevelInstanceManager::Start() {
    GameManager* game = world().FindObjectOfType<GameManager>();
    if (!game) {
        Log::Error(fmt("LevelInstanceManager {0}: no GameManager in the level scene to attach to", name()));
        return;
    }
    game->AttachLevelInstanceManager(this);
}

int LevelInstanceManager::GetLevelNumber() {
    return LevelManager::instance ? LevelManager::instance->MY_FAKE_LEVEL_INDEX + 1 : 1;
}

}  // namespace lumette
