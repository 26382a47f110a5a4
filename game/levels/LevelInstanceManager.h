#pragma once
// The root of a level instance scene: the level's mode, builds, speed and slimmed body-parts catalogue.
// It prepares working copies when created and attaches to the level scene's GameManager at its first
// frame, which lifts the loading curtain.
#include <optional>
#include <string>
#include <vector>
#include "engine/ui/PictureNames.h"

#include "engine/core/Component.h"
#include "game/character/BodyPartsDatabase_SO.h"
#include "game/keyitems/KeyItemManager.h"
#include "game/levels/LevelCatalogue.h"
#include "game/shared/CharacterStructureBuildData_SO.h"
#include "game/shared/KeyItemTypes.h"
#include "game/shared/MountStructureBuildData_SO.h"
#include "game/track/LayoutWidget.h"
#include "game/ui/ScreenHolders.h"

namespace lumette {

enum class GameMode : int32_t { quillomar = 0, key_item = 1, dress_your_pet = 2 };
enum class DressUpMode : int32_t { normal = 0, freely_choose = 1, theme_based = 2 };
enum class MovementAnimation : int32_t { run = 0, walk = 1 };

class LevelInstanceManager : public Component {
    LUMETTE_COMPONENT(LevelInstanceManager)
public:
    static Ref<LevelInstanceManager> instance;

    LevelGroupID level_group_id = LevelGroupID::none;
    int level_ID = -1;
    bool is_bonus_level = false;
    MovementAnimation player_start_movement_anim = MovementAnimation::run;
    float game_start_speed = 2.5f;
    GameMode gameMode = GameMode::quillomar;
    DressUpMode dress_up_mode = DressUpMode::normal;
    std::string dress_up_theme_name;
    Color dress_up_theme_ui_color{1, 1, 1, 1};
    PictureName dress_up_theme_accent_sprite;  // sprite name
    bool multiplayer = true;
    KeyItemID KEY_ITEM_OVERRIDE = KeyItemID::none;
    Asset<CharacterStructureBuildData_SO> STARTING_characterStructureBuildData_SO;
    Asset<CharacterStructureBuildData_SO> REQUIREMENTS_characterStructureBuildData_SO;
    Asset<MountStructureBuildData_SO> REQUIREMENTS_mountStructureBuildData_SO;  // the pet's look asked for
    bool hide_requirements_ui_when_game_starts = false;
    Ref<LayoutWidget> main_layout_widget;  // the level's track; the first one under the root when unset
    Ref<KeyItemManager> keyItemManager;    // the collectables' kinds; the level scene's own when unset
    bool use_custom_ambient_light_color = false;
    Color custom_ambient_light_color{1, 1, 1, 1};
    KeyItemID GRANT_KEY_ITEM_AS_GIFT = KeyItemID::none;
    bool force_set_final_percentage = false;
    float final_percentage = 0;
    bool rotate_character_requirements_model = true;
    // The first-run tutorial; the level scene's own when the level names none.
    Ref<TutorialGuideWidget> tutorialGuideWidget;
    std::vector<BodyPartsCollection> LEVEL_REQUIRED_BODY_PARTS_Collections;
    Asset<BodyPartsDatabase_SO> BODY_PARTS_DATABASE;  // set at creation: this level's working catalogue

    template <class V>
    void Fields(V& v) {
        v("level_group_id", level_group_id);
        v("is_bonus_level", is_bonus_level);
        v("player_start_movement_anim", player_start_movement_anim);
        v("game_start_speed", game_start_speed);
        v("gameMode", gameMode);
        v("dress_up_mode", dress_up_mode);
        v("dress_up_theme_name", dress_up_theme_name);
        v("dress_up_theme_ui_color", dress_up_theme_ui_color);
        v("dress_up_theme_accent_sprite", dress_up_theme_accent_sprite);
        v("multiplayer", multiplayer);
        v("KEY_ITEM_OVERRIDE", KEY_ITEM_OVERRIDE);
        v("STARTING_characterStructureBuildData_SO", STARTING_characterStructureBuildData_SO);
        v("REQUIREMENTS_characterStructureBuildData_SO", REQUIREMENTS_characterStructureBuildData_SO);
        v("REQUIREMENTS_mountStructureBuildData_SO", REQUIREMENTS_mountStructureBuildData_SO);
        v("hide_requirements_ui_when_game_starts", hide_requirements_ui_when_game_starts);
        v("main_layout_widget", main_layout_widget);
        v("keyItemManager", keyItemManager);
        v("use_custom_ambient_light_color", use_custom_ambient_light_color);
        v("custom_ambient_light_color", custom_ambient_light_color);
        v("GRANT_KEY_ITEM_AS_GIFT", GRANT_KEY_ITEM_AS_GIFT);
        v("force_set_final_percentage", force_set_final_percentage);
        v("final_percentage", final_percentage);
        v("rotate_character_requirements_model", rotate_character_requirements_model);
        v("tutorialGuideWidget", tutorialGuideWidget);
        v("LEVEL_REQUIRED_BODY_PARTS_Collections", LEVEL_REQUIRED_BODY_PARTS_Collections);
    }
    std::vector<std::string> Problems() const override {
        std::vector<std::string> problems;
        CheckRange(problems, "game_start_speed", game_start_speed, 0.01, 100);
        return problems;
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The levels won so far + 1: the number shown and reported; not wrapped.
    static int GetLevelNumber();
    void UpdateResolution() {}

    // Bakes the level's subset of the catalogue: the parts code puts on any character, the parts of the
    // given builds and of the starting build, and every part a pick-up or a part gate under the root shows.
    void GenerateBodyPartsCollectionRequiredForLevel(
        BodyPartsDatabase_SO* body_parts_database_SO,
        const std::vector<Asset<CharacterStructureBuildData_SO>>* build_data_includes);
    void AddToLEVEL_REQUIRED_BODY_PARTS_CollectionsIfNew(
        BodyPartsDatabase_SO* copy_from_body_parts_database_SO, BodyPartType type, BodyPartID id);

    bool activateMount() const { return activate_mount; }
    bool activateKeyItem() const { return activate_key_item; }

private:
    bool activate_mount = false;
    bool activate_key_item = false;
    std::optional<Color> ambient_before_;
};

}  // namespace lumette

LUMETTE_ENUM_NAMES(lumette::GameMode, {
                                          {lumette::GameMode::quillomar, "quillomar"},
                                          {lumette::GameMode::key_item, "key_item"},
                                          {lumette::GameMode::dress_your_pet, "dress_your_pet"},
                                      });
LUMETTE_ENUM_NAMES(lumette::DressUpMode, {
                                             {lumette::DressUpMode::normal, "normal"},
                                             {lumette::DressUpMode::freely_choose, "freely_choose"},
                                             {lumette::DressUpMode::theme_based, "theme_based"},
                                         });
LUMETTE_ENUM_NAMES(lumette::MovementAnimation, {
                                                   {lumette::MovementAnimation::run, "run"},
                                                   {lumette::MovementAnimation::walk, "walk"},
                                               });
