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
