#pragma once
// The relationship screens of a won level that belong to other subsystems (the progress bar, the couple
// reaction and its conversation). Their owner installs them here; a step left empty is stepped past, so
// the level-complete chain never waits for a screen that is not there.
#include <functional>
#include <string>

namespace lumette {

struct LevelCompleteSteps {
    using Done = std::function<void()>;

    // Shows the relationship bar at level L moving from one progress to another; and closes it.
    static std::function<void(int level, float from, float to)> showRelationshipBar;
    static std::function<void()> closeRelationshipBar;
    // The couple reaction and its conversation after a new relationship level: plain answers done,
    // the rewarded-video answer more (the chain then runs another progress step).
    static std::function<bool(int level, const std::string& love_button_text, Done done, Done more)>
        relationshipReaction;
};

}  // namespace lumette
