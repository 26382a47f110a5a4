#pragma once
// One per level scene: picks the data set from the A/B group and the entry from the levels won so far,
// and adds that level instance scene.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/character/BodyPartsDatabase_SO.h"
#include "game/levels/LevelCatalogue.h"
#include "game/shared/CharacterStructureBuildData_SO.h"

namespace lumette {

class LevelInstanceManager;

class LevelManager : public Component {
    LUMETTE_COMPONENT(LevelManager)
public:
    static Ref<LevelManager> instance;
    // Where level instance scenes sit in the build list.
    static constexpr const char* kLevelInstancePath = "Quillomar/_Scenes/LEVEL_INSTANCES/";

    Asset<LevelIndexDataSet_SO> levelIndexDataSet_SO;
    std::vector<Asset<LevelIndexDataSet_SO>> levelIndexDataSet_SO_OPTIONS;
    std::vector<LevelIndexData> levelIndexDatas;
    int MY_FAKE_LEVEL_INDEX = 0;
    int CALC_LEVEL_INDEX = 0;
    Asset<BodyPartsDatabase_SO> BASELINE_BODY_PARTS_DATBASE;
    // Authoring fields; nothing reads them while the game runs.
    bool show_hidden_options = false;
    bool SELECT_LEVEL_INDEX_ON_SCENE_OPEN_IN_EDITOR = false;
    std::vector<LevelIndexData> LAYOUT_1, LAYOUT_2, BACKUP;
    std::vector<std::string> exported_list;
    std::string force_load_level_name;
    std::vector<Asset<CharacterStructureBuildData_SO>> BUILD_DATA_BODY_PARTS_DATABASE_MUST_INCLUDE;

    template <class V>
    void Fields(V& v) {
        v("levelIndexDataSet_SO", levelIndexDataSet_SO);
        v("levelIndexDataSet_SO_OPTIONS", levelIndexDataSet_SO_OPTIONS);
        v("levelIndexDatas", levelIndexDatas);
        v("BASELINE_BODY_PARTS_DATBASE", BASELINE_BODY_PARTS_DATBASE);
        v("show_hidden_options", show_hidden_options);
        v("SELECT_LEVEL_INDEX_ON_SCENE_OPEN_IN_EDITOR", SELECT_LEVEL_INDEX_ON_SCENE_OPEN_IN_EDITOR);
        v("LAYOUT_1", LAYOUT_1);
        v("LAYOUT_2", LAYOUT_2);
        v("BACKUP", BACKUP);
        v("exported_list", exported_list);
        v("force_load_level_name", force_load_level_name);
        v("BUILD_DATA_BODY_PARTS_DATABASE_MUST_INCLUDE", BUILD_DATA_BODY_PARTS_DATABASE_MUST_INCLUDE);
    }

    void Awake() override;

    LevelIndexDataSetID DetermineDataSet();
    void ActivateDataSet(LevelIndexDataSetID requested_id);
    // The entry at index modulo the list's length; null only when the list is empty.
    const LevelIndexData* GetLevelIndexData(int index) const;
    int GetLevelIndex(const std::string& level_name) const;
    float GetPlayThroughCount() const;
    int catalogueLength() const { return static_cast<int>(levelIndexDatas.size()); }
};

}  // namespace lumette
