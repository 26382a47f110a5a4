#pragma once
// The end of a run until the staged scenarios arrive: stops both runners and scores the heroine's build
// (and the bot's) against the level's target.
#include <functional>

#include "engine/core/Component.h"
#include "game/outcome/LevelCompleteTrigger.h"

namespace lumette {

class RunFinishScenario : public Component, public ILevelFinishScenario {
    LUMETTE_COMPONENT(RunFinishScenario)
public:
    bool finished = false;
    bool bot_finished = false;
    float heroine_percentage = 0;  // percent, 0 … 100
    float bot_percentage = 0;
    // Told once the heroine's score is known (the percent).
    std::function<void(float)> onFinished;

    void TriggerScenario() override;
    void TriggerBotScenario() override;
};

// A character's working build against the level's target, in percent; 0 with nothing to compare.
float ScoreAgainstTarget(class CharacterStructureWidget* character);

}  // namespace lumette
