/*
 * Runs timed scale and opacity changes as coroutines that advance once a frame. Both blend from
 * the value found at the start, set the exact target at the end and then call the callback.
 */
#include "game/ui/UiMotion.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace lumette {

float EaseFraction(float elapsed, float duration) {
    // Negated so that a NaN duration also counts as finished; zero never reaches the division.
    if (!(duration > 0)) return 1;
    return std::clamp(elapsed / duration, 0.0f, 1.0f);
}

Routine UiMotion::ScaleOver(Ref<Transform> thing, Vec3 end_scale, float duration,
                            std::function<void()> callback) const {
    if (thing) {
        Vec3 start = thing->localScale;
        for (float elapsed = 0; elapsed < duration && thing;) {
            co_await NextFrame();
            elapsed += Time::deltaTime();
            // Tested again because the target may have gone during the wait; the loop then ends
            // early.
            if (thing) thing->localScale = glm::mix(start, end_scale, EaseFraction(elapsed, duration));
        }
        if (thing) thing->localScale = end_scale;
    }
    // Also runs when the target was missing or went away, so a caller's next step still happens.
    if (callback) callback();
}

Routine UiMotion::FadeOver(Ref<CanvasGroup> group, float alpha, float duration,
                           std::function<void()> callback) const {
    if (group) {
        float start = group->alpha;
        for (float elapsed = 0; elapsed < duration && group;) {
            co_await NextFrame();
            elapsed += Time::deltaTime();
            if (group) group->alpha = start + (alpha - start) * EaseFraction(elapsed, duration);
        }
        if (group) group->alpha = alpha;
    }
    if (callback) callback();
}

}  // namespace lumette
