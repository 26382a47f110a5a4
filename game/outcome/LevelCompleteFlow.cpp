/*
 * Picks the next step by walking the step numbers upward from the current one and stopping at the
 * first that shows; rewards, next_button and leave need no fact.
 */
#include "game/outcome/LevelCompleteFlow.h"

namespace lumette {

bool LevelCompleteFlow::Shows(LevelCompleteStep step, const LevelCompleteFlowFacts& facts) {
    switch (step) {
        case LevelCompleteStep::relationship:
            return facts.relationship_allowed;
        case LevelCompleteStep::conversation:
            return facts.conversation_required;
        case LevelCompleteStep::chest_room:
            return facts.chest_room_ready;
        case LevelCompleteStep::rewards:
        case LevelCompleteStep::next_button:
        case LevelCompleteStep::leave:
            return true;
    }
    return true;
}

LevelCompleteStep LevelCompleteFlow::Next(LevelCompleteStep from, const LevelCompleteFlowFacts& facts) {
    int step = static_cast<int>(from);
    const int last = static_cast<int>(LevelCompleteStep::leave);
    // From rewards with only chest_room_ready set, 1 and 2 are passed over and 3 is returned.
    while (step < last) {
        ++step;
        if (Shows(static_cast<LevelCompleteStep>(step), facts)) break;
    }
    return static_cast<LevelCompleteStep>(step < last ? step : last);
}

}  // namespace lumette
