#include "game/runners/RunLevelSettings.h"

#include "engine/content/Registry.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(RunLevelSettings);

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
    f.starting = starting ? starting->Copy() : nullptr;
    TrackLevel::Set(f);
}

}  // namespace lumette
