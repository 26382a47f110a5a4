#pragma once
// The rival's plan: how many choice points it gets right, in which order, and its bad-pick budget in
// conveyor zones.
#include <vector>

namespace lumette {

class Random;

// A quarter of the choice points in the first three levels of the catalogue, half afterwards.
int BotGoodChoiceCount(int choicePoints, int levelId);

// Exactly BotGoodChoiceCount true values, every order equally likely.
std::vector<bool> PlanBotCorrectness(int choicePoints, int levelId, Random& random);

// Bad picks allowed across the level's conveyor zones: 70 % of them, truncated.
int BotAllowedBadChoices(int zoneCount);

}  // namespace lumette

#include <optional>

#include "game/runners/BotChoice.h"

namespace lumette {

// The bot's way through the choice points: one planned option per point, and the steering target that
// moves on once the bot passes each point.
class BotPath {
public:
    struct Step {
        std::optional<BotChoiceData> choice;  // none when the point offers nothing
        double percent = 0;                   // where the point stands
    };

    // Plans one step per pair, in track order.
    void Plan(const std::vector<const BotChoicePair*>& pairs, const std::vector<double>& percents,
              int levelId, Random& random);
    // Moves the target on when the bot at percent p has passed the active point; returns true when a new
    // point became active.
    bool Advance(double p);

    const std::vector<Step>& steps() const { return steps_; }
    const std::vector<bool>& correctness() const { return correctness_; }
    int target_index = -1;
    bool more_choices_ahead = true;
    float TARGET_X_OFFSET_POS = 0;
    bool last_target_was_empty = false;

private:
    std::vector<Step> steps_;
    std::vector<bool> correctness_;
};

}  // namespace lumette
