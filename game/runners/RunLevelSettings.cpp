/*
 * Builds the facts a run needs from one of two sources. LevelFactsOf reads a level instance and
 * returns the result without publishing it, while the component's Awake fills them from its own
 * fields and publishes them through TrackLevel::Set. Facts that a path does not assign keep their
 * TrackLevelFacts defaults.
 */
#include "game/runners/RunLevelSettings.h"

#include "engine/content/Registry.h"
#include "game/levels/LevelInstanceManager.h"
#include "game/levels/LevelManager.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(RunLevelSettings);

TrackLevelFacts LevelFactsOf(const LevelInstanceManager& level) {
    TrackLevelFacts f;
    // The casts carry the number over, so both enums must give a mode the same value; reordering
    // one alone would silently change modes.
    f.game_mode = static_cast<TrackLevelFacts::Mode>(level.gameMode);
    f.dress_up_mode = static_cast<TrackLevelFacts::DressUp>(level.dress_up_mode);
    f.level_ID = level.level_ID;
    f.level_number = LevelInstanceManager::GetLevelNumber();
    f.multiplayer = level.multiplayer;
    f.game_start_speed = level.game_start_speed;
    f.walk_start = level.player_start_movement_anim == MovementAnimation::walk;
    f.key_item_override = level.KEY_ITEM_OVERRIDE;
    f.dress_up_theme_name = level.dress_up_theme_name;
    f.dress_up_theme_ui_color = level.dress_up_theme_ui_color;
    f.dress_up_theme_accent_sprite = level.dress_up_theme_accent_sprite;
    f.hide_requirements_ui_when_game_starts = level.hide_requirements_ui_when_game_starts;
    f.rotate_character_requirements_model = level.rotate_character_requirements_model;
    f.target = level.REQUIREMENTS_characterStructureBuildData_SO;
    f.starting = level.STARTING_characterStructureBuildData_SO;
    f.pet_target = level.REQUIREMENTS_mountStructureBuildData_SO;
    f.catalogue = level.BODY_PARTS_DATABASE;
    if (auto* levels = LevelManager::instance.get()) {
        if (const auto* set = levels->levelIndexDataSet_SO.get()) {
            f.mini_games_allowed = set->mini_games_allowed;
            const LevelIndexData* entry = levels->GetLevelIndexData(level.level_ID);
            // An entry can opt its level out of the custom spacing; a level with no entry counts
            // as not opted out.
            if (set->use_custom_level_layout_properties && !(entry && entry->use_default_section_space))
                f.custom_section_space = set->custom_section_space;
        }
    }
    return f;
}

void RunLevelSettings::Awake() {
    TrackLevelFacts f;
    f.game_mode = game_mode;
    f.dress_up_mode = dress_up_mode;
    f.level_ID = level_ID;
    f.level_number = level_ID + 1;
    f.multiplayer = multiplayer;
    f.game_start_speed = game_start_speed;
    f.dress_up_theme_name = dress_up_theme_name;
    f.target = target;
    // The starting build is copied, while target is passed on as it is. The test keeps Copy from
    // being called on an unset build.
    f.starting = starting ? starting->Copy() : nullptr;
    TrackLevel::Set(f);
}

}  // namespace lumette
