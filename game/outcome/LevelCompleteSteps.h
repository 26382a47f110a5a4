#pragma once
// The won level's follow-up screens that belong to other subsystems (reward reveal, chest room,
// conversations, the relationship bar, the bonus-level offer). Each owner installs its step here; a step
// left empty, or one that answers false, is stepped past, so the level-complete chain never waits for a
// screen that is not there.
#include <functional>
#include <string>

#include "game/outcome/ConvoScenario.h"

namespace lumette {

struct LevelCompleteSteps {
    using Done = std::function<void()>;

    // Reveals the next reward item's progress; calls done once its screen closes.
    static std::function<bool(Done done)> rewardReveal;
    // Opens the chest room (the chain has checked the keys); calls closed when the player leaves it.
    static std::function<bool(Done closed)> chestRoom;
    // Stages and opens a level-end conversation with the boyfriend; calls answered on the answer.
    static std::function<bool(ConvoScenario scenario, const std::string& words, const std::string& answer,
                              Done answered)>
        conversation;
    // Shows the relationship bar at level L moving from one progress to another; and closes it.
    static std::function<void(int level, float from, float to)> showRelationshipBar;
    static std::function<void()> closeRelationshipBar;
    // The couple reaction and its conversation after a new relationship level: plain answers done,
    // the rewarded-video answer more (the chain then runs another progress step).
    static std::function<bool(int level, const std::string& love_button_text, Done done, Done more)>
        relationshipReaction;
    // Hides the run's retry buttons while an outcome screen is up.
    static std::function<void()> hideRetryButtons;
    // The pop-up that shows a paid amount.
    static std::function<void(const std::string& text)> indicate;
};

}  // namespace lumette
