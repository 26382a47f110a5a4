#pragma once
// The order of the screens after a won level, as a plain rule: which step comes next and which steps have
// something to show. The level-complete screen asks it on every move of its chain; tests call it with a
// table of cases.
namespace lumette {

enum class LevelCompleteStep : int {
    rewards = 0,       // the reward reveal and its boosts (always)
    relationship = 1,  // the relationship bar
    conversation = 2,  // his words at the level's end
    chest_room = 3,    // three keys open the chest room
    next_button = 4,   // the coin panel and the way on (always)
    leave = 5,         // on to the next level
};

// What the steps depend on, as the level and the record stand when the chain reaches them.
struct LevelCompleteFlowFacts {
    bool relationship_allowed = false;  // the data set allows it and the level is a dress-up contest
    bool conversation_required = false;
    bool chest_room_ready = false;  // a chest room in the scene and at least three keys
};

struct LevelCompleteFlow {
    // Whether the step opens a screen; a step without one is passed straight through.
    static bool Shows(LevelCompleteStep step, const LevelCompleteFlowFacts& facts);
    // The first step after `from` that shows (leave at the end, and after leave).
    static LevelCompleteStep Next(LevelCompleteStep from, const LevelCompleteFlowFacts& facts);
};

}  // namespace lumette
