#pragma once
// Eased moves shared by the screen widgets: t = elapsed / duration clamped to [0, 1].
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"

namespace lumette {

// The moves are members of one shared, stateless object: the fuzzing build's clang cannot compile
// coroutines that are free functions.
class UiMotion {
public:
    // Scales thing linearly from its current scale to end_scale, then calls callback if set. A duration
    // of 0 or less completes at once, within the call that starts the routine.
    Routine ScaleOver(Ref<Transform> thing, Vec3 end_scale, float duration,
                      std::function<void()> callback) const;
    // Fades a group's opacity linearly to alpha.
    Routine FadeOver(Ref<CanvasGroup> group, float alpha, float duration,
                     std::function<void()> callback = {}) const;
};
inline constexpr UiMotion kUiMotion{};

// Progress through a timed move: 1 at once for a duration of 0 or less.
float EaseFraction(float elapsed, float duration);

}  // namespace lumette
