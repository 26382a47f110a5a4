/*
 * Brings up one level from the number of levels won. Awake reads that count from the save, picks a
 * data set by test group, copies its entries into levelIndexDatas, wraps the count to the list's
 * length and adds the chosen scene. The lookup methods read the same list, so their answers can
 * change once Awake has activated a set.
 */
#include "game/levels/LevelManager.h"

#include "engine/content/Registry.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/GlobalSystemsManager.h"
#include "game/persistence/SaveDataManager.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(LevelManager);

Ref<LevelManager> LevelManager::instance;

void LevelManager::Awake() {
    instance = this;
    SaveDataManager* saves = SaveDataManager::saveDataManager;
    MY_FAKE_LEVEL_INDEX = saves ? saves->save_data.fake_current_level_index : 0;
    ActivateDataSet(DetermineDataSet());
    // When no option matches, the list set in content stays in use. An empty list must stop here,
    // before its length becomes the divisor below.
    if (levelIndexDatas.empty()) {
        Log::Error(
            fmt("LevelManager on {0}: the active level list is empty; no level can be loaded", name()));
        return;
    }
    // The saved count may run past the list's end: with 10 entries, 23 selects entry 3.
    CALC_LEVEL_INDEX = SafeModulo(MY_FAKE_LEVEL_INDEX, catalogueLength());
    for (size_t i = 0; i < levelIndexDatas.size(); ++i) levelIndexDatas[i].index = static_cast<int>(i);
    if (levelIndexDataSet_SO && levelIndexDataSet_SO->levelIndexDatas.size() == levelIndexDatas.size())
        for (size_t i = 0; i < levelIndexDatas.size(); ++i)
            levelIndexDataSet_SO->levelIndexDatas[i].index = static_cast<int>(i);
    const std::string& level = levelIndexDatas[CALC_LEVEL_INDEX].level_name;
    if (!world().scenes().IsInBuild(std::string("Assets/") + kLevelInstancePath + level))
        Log::Error(fmt("LevelManager: the level instance scene {0} is not in the build",
                       kLevelInstancePath + level));
    world().scenes().LoadSceneAdditive(level);
}

LevelIndexDataSetID LevelManager::DetermineDataSet() {
    int group = GlobalSystemsManager::globalSystemsManager
                    ? GlobalSystemsManager::globalSystemsManager->ABTestID
                    : -1;
    return DataSetForABGroup(group);
}

void LevelManager::ActivateDataSet(LevelIndexDataSetID requested_id) {
    for (auto& option : levelIndexDataSet_SO_OPTIONS) {
        if (!option || option->levelIndexDataSetID != requested_id) continue;
        levelIndexDataSet_SO = option;  // with several matches the last one wins
        levelIndexDatas = option->levelIndexDatas;
    }
}

// The pointer goes into levelIndexDatas and stays good only until ActivateDataSet replaces the
// list.
const LevelIndexData* LevelManager::GetLevelIndexData(int index) const {
    if (levelIndexDatas.empty()) return nullptr;
    return &levelIndexDatas[SafeModulo(index, catalogueLength())];
}

int LevelManager::GetLevelIndex(const std::string& level_name) const {
    for (size_t i = 0; i < levelIndexDatas.size(); ++i)
        if (levelIndexDatas[i].level_name == level_name) return static_cast<int>(i);
    return -1;
}

float LevelManager::GetPlayThroughCount() const {
    if (levelIndexDatas.empty()) return 0;
    // Takes the unwrapped count, so 25 with 10 entries gives 2.5.
    return static_cast<float>(MY_FAKE_LEVEL_INDEX) / static_cast<float>(levelIndexDatas.size());
}

}  // namespace lumette
