/*
 * Lets one routine at a time move a runner, and lets other code take that movement over and give
 * it back with a token. A takeover_ of 0 means that nobody holds it.
 */
#include "game/runners/CharacterControllerWidget.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/runners/CharacterBridge.h"

namespace lumette {

void CharacterControllerWidget::SetAnimation(int animation) {
    character_bridge::Trigger(characterStructureWidget.get(), std::to_string(animation));
}

void CharacterControllerWidget::StopActiveMovementRoutine() {
    // Clearing this makes an earlier token stale, so a late hand-back cannot replace the new
    // movement.
    takeover_ = 0;
    StopRoutine(ACTIVE_MOVEMENT_ROUTINE);
}

void CharacterControllerWidget::SetMovementRoutine(Routine routine) {
    StopActiveMovementRoutine();
    ACTIVE_MOVEMENT_ROUTINE = StartRoutine(std::move(routine));
}

uint64_t CharacterControllerWidget::TakeOverMovement() {
    StopRoutine(ACTIVE_MOVEMENT_ROUTINE);
    // Counting up gives each takeover a new number, so an older holder's token no longer matches.
    takeover_ = ++lastTakeover_;
    return takeover_;
}

bool CharacterControllerWidget::HandBackMovement(uint64_t token, GameObject* spline,
                                                 double starting_percentage, float x_distance) {
    if (!HoldsMovement(token)) return false;
    takeover_ = 0;
    MoveCharacterAlongSpline(spline, starting_percentage, x_distance);
    // A runner without a spline movement of its own must still move on.
    if (!HasMovementRoutine()) Log::Warning(fmt("{0}: handed back with no movement routine", name()));
    return true;
}

// Does nothing by default; a runner that keeps this version gets the warning above on hand-back.
void CharacterControllerWidget::MoveCharacterAlongSpline(GameObject*, double, float) {}

}  // namespace lumette
