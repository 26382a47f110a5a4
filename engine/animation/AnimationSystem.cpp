/*
 * Advances the registered animators first and then the legacy animations, giving each one scaled
 * or real frame time by its own flag. Animators add and remove themselves as they are enabled and
 * disabled.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"

namespace lumette {

void AnimationSystem::Add(Animator* a) {
    animators_.Add(a);
}
void AnimationSystem::Remove(Animator* a) {
    animators_.Remove(a);
}
void AnimationSystem::Add(Animation* a) {
    animations_.Add(a);
}
void AnimationSystem::Remove(Animation* a) {
    animations_.Remove(a);
}

void AnimationSystem::LateStep() {
    const TimeState& t = world_.time();
    // Generic, so one body serves both component types.
    auto tick = [&](auto& a) {
        if (a.isActiveAndEnabled()) a.Tick(a.unscaledTime ? t.unscaledDeltaTime : t.deltaTime);
    };
    animators_.ForEach(tick);
    animations_.ForEach(tick);
}

}  // namespace lumette
