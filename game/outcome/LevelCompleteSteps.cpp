#include "game/outcome/LevelCompleteSteps.h"

namespace lumette {

std::function<bool(LevelCompleteSteps::Done)> LevelCompleteSteps::rewardReveal;
std::function<bool(LevelCompleteSteps::Done)> LevelCompleteSteps::chestRoom;
std::function<bool(ConvoScenario, const std::string&, const std::string&, LevelCompleteSteps::Done)>
    LevelCompleteSteps::conversation;
std::function<void(int, float, float)> LevelCompleteSteps::showRelationshipBar;
std::function<void()> LevelCompleteSteps::closeRelationshipBar;
std::function<bool(int, const std::string&, LevelCompleteSteps::Done, LevelCompleteSteps::Done)>
    LevelCompleteSteps::relationshipReaction;
std::function<void()> LevelCompleteSteps::hideRetryButtons;
std::function<void(const std::string&)> LevelCompleteSteps::indicate;

}  // namespace lumette
