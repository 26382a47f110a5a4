#pragma once
// A level's run facts stated in content (mode, dress-up, rival, speed, builds), for levels and tools that
// run a track without the level configuration.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/shared/CharacterStructureBuildData_SO.h"
#include "game/shared/TrackLevel.h"

namespace lumette {

class LevelInstanceManager;

// The run facts of a level instance: its mode, rival, speed and builds, with the active data set's
// layout rules and the level's own body-parts catalogue.
TrackLevelFacts LevelFactsOf(const LevelInstanceManager& level);

class RunLevelSettings : public Component {
    LUMETTE_COMPONENT(RunLevelSettings)
public:
    TrackLevelFacts::Mode game_mode = TrackLevelFacts::Mode::quillomar;
    TrackLevelFacts::DressUp dress_up_mode = TrackLevelFacts::DressUp::normal;
    int level_ID = 0;
    bool multiplayer = true;
    float game_start_speed = 2.5f;
    std::string dress_up_theme_name;
    Asset<CharacterStructureBuildData_SO> target;
    Asset<CharacterStructureBuildData_SO> starting;

    template <class V>
    void Fields(V& v) {
        v("game_mode", game_mode);
        v("dress_up_mode", dress_up_mode);
        v("level_ID", level_ID);
        v("multiplayer", multiplayer);
        v("game_start_speed", game_start_speed);
        v("dress_up_theme_name", dress_up_theme_name);
        v("target", target);
        v("starting", starting);
    }
    std::vector<std::string> Problems() const override {
        std::vector<std::string> problems;
        CheckRange(problems, "game_start_speed", game_start_speed, 0.01, 100);
        return problems;
    }

    // The facts go out as soon as the level is built, before any element starts.
    void Awake() override;
};

}  // namespace lumette
