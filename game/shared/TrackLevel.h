#pragma once
// What the track and the runners read of the level being played. The level configuration answers once
// it is loaded; a test or a tool may state the facts itself.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Reflect.h"

#include "game/shared/KeyItemTypes.h"

namespace lumette {

class CharacterStructureBuildData_SO;
class BodyPartsDatabase_SO;
class MountStructureBuildData_SO;

struct TrackLevelFacts {
    enum class Mode { quillomar = 0, key_item = 1, dress_your_pet = 2 };
    enum class DressUp { normal = 0, freely_choose = 1, theme_based = 2 };
    Mode game_mode = Mode::quillomar;
    DressUp dress_up_mode = DressUp::normal;
    int level_ID = 0;
    int level_number = 1;
    bool multiplayer = false;
    float game_start_speed = 2.5f;
    bool walk_start = false;  // the start movement is a walk
    bool mini_games_allowed = true;
    std::optional<float> custom_section_space;  // the level set's own spacing, when it applies
    KeyItemID key_item_override = KeyItemID::none;
    std::string dress_up_theme_name;
    Color dress_up_theme_ui_color{1, 1, 1, 1};  // the theme's colour on the requirements panel
    std::string dress_up_theme_accent_sprite;   // the theme's picture; empty for none
    bool hide_requirements_ui_when_game_starts = false;
    bool rotate_character_requirements_model = true;
    std::shared_ptr<CharacterStructureBuildData_SO> target;
    std::shared_ptr<CharacterStructureBuildData_SO> starting;
    std::shared_ptr<BodyPartsDatabase_SO> catalogue;
    // The pet's target look in a dress-your-pet level (none elsewhere).
    std::shared_ptr<MountStructureBuildData_SO> pet_target;
};

class TrackLevel {
public:
    // The facts of the level now playing (defaults with no level).
    static const TrackLevelFacts& Get();
    static void Set(const TrackLevelFacts& facts);
    static void Clear();

    static const CharacterStructureBuildData_SO* TargetBuild() { return Get().target.get(); }
    // Gates and pick-ups may say whether they are good or bad: not in quillomar levels whose dress-up is
    // free or themed, where no choice is good or bad.
    static bool CanIndicateCollectionStatus();
};

}  // namespace lumette

LUMETTE_ENUM_NAMES(lumette::TrackLevelFacts::Mode,
                   {{lumette::TrackLevelFacts::Mode::quillomar, "quillomar"},
                    {lumette::TrackLevelFacts::Mode::key_item, "key_item"},
                    {lumette::TrackLevelFacts::Mode::dress_your_pet, "dress_your_pet"}});
LUMETTE_ENUM_NAMES(lumette::TrackLevelFacts::DressUp,
                   {{lumette::TrackLevelFacts::DressUp::normal, "normal"},
                    {lumette::TrackLevelFacts::DressUp::freely_choose, "freely_choose"},
                    {lumette::TrackLevelFacts::DressUp::theme_based, "theme_based"}});
