// The character's animator parameters: movement state, move blend and dances.
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/character/CharacterStructureWidget.h"

namespace lumette {

void CharacterStructureWidget::SetAnimatorState(CharacterMovementState state) {
    animator_state = state;
}

void CharacterStructureWidget::SetAnimation(int) {}

void CharacterStructureWidget::SetAnimationFloat(int, float) {}

void CharacterStructureWidget::SetMoveBlendSpeed(float blend_speed) {
    ACTIVE_MOVE_BLEND_SPEED = blend_speed;
    if (active_mount) active_mount->SetSpeedBlend(blend_speed);
}

void CharacterStructureWidget::SetDance(int) {}

}  // namespace lumette
