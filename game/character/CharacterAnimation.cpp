// The character's animator parameters: movement state, move blend and dances.
#include "game/character/CharacterStructureWidget.h"

namespace lumette {

namespace {
// A null body and a body without an animator both come back as nullptr, so callers need one check
// before touching a parameter.
Animator* BodyAnimator(const Ref<BodyStructureWidget>& body) {
    return body ? body->my_animator.get() : nullptr;
}
}  // namespace

void CharacterStructureWidget::SetAnimatorState(CharacterMovementState state) {
    Animator* animator = BodyAnimator(body);
    if (!animator) return;
    animator->SetTrigger(EnumName(state));
    animator->SetInteger(set_state_anim, static_cast<int>(state));
}

void CharacterStructureWidget::SetAnimation(int anim) {
    if (Animator* animator = BodyAnimator(body)) animator->SetTrigger(anim);
}

void CharacterStructureWidget::SetAnimationFloat(int anim, float value) {
    if (Animator* animator = BodyAnimator(body)) animator->SetFloat(anim, value);
}

// The value is kept even with no body or mount, because SetMount hands ACTIVE_MOVE_BLEND_SPEED to
// a newly shown mount, which then starts at the rider's current blend.
void CharacterStructureWidget::SetMoveBlendSpeed(float blend_speed) {
    ACTIVE_MOVE_BLEND_SPEED = blend_speed;
    if (Animator* animator = BodyAnimator(body)) animator->SetFloat(move_blend_anim, blend_speed);
    if (active_mount) active_mount->SetSpeedBlend(blend_speed);
}

void CharacterStructureWidget::SetDance(int dance_anim) {
    Animator* animator = BodyAnimator(body);
    if (!animator) return;
    // The number goes in before the trigger, so the choice is already in place when the trigger is
    // set.
    animator->SetInteger(selected_dance_anim, dance_anim);
    animator->SetTrigger(dance_anim_trigger);
}

}  // namespace lumette
