/*
 * Defines the hook slots, all empty until their owner assigns them; calling an empty std::function
 * throws std::bad_function_call, so test first.
 */
#include "game/outcome/LevelCompleteSteps.h"

namespace lumette {

std::function<void(int, float, float)> LevelCompleteSteps::showRelationshipBar;
std::function<void()> LevelCompleteSteps::closeRelationshipBar;
std::function<bool(int, const std::string&, LevelCompleteSteps::Done, LevelCompleteSteps::Done)>
    LevelCompleteSteps::relationshipReaction;

}  // namespace lumette
