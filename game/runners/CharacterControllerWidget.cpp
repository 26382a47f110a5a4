#include "game/runners/CharacterControllerWidget.h"

#include "game/runners/CharacterBridge.h"

namespace lumette {

void CharacterControllerWidget::SetAnimation(int animation) {
    character_bridge::Trigger(characterStructureWidget.get(), std::to_string(animation));
}

void CharacterControllerWidget::StopActiveMovementRoutine() {
    StopRoutine(ACTIVE_MOVEMENT_ROUTINE);
}

void CharacterControllerWidget::SetMovementRoutine(Routine routine) {
    StopActiveMovementRoutine();
    ACTIVE_MOVEMENT_ROUTINE = StartRoutine(std::move(routine));
}

void CharacterControllerWidget::MoveCharacterAlongSpline(GameObject*, double, float) {}

}  // namespace lumette
