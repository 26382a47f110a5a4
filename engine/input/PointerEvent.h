#pragma once
// A front end's report of a finger or the mouse, in the engine's screen pixels (from the bottom-left),
// before the input system turns it into the frame's touches. Platforms translate their own events into
// these and feed them in order.
#include <vector>

#include "engine/core/Math.h"

namespace lumette {

class InputSystem;

struct PointerEvent {
    enum class Kind { begin, move, end, cancel };
    Kind kind;
    int fingerId;
    Vec2 position;
};

void FeedPointerEvents(InputSystem& input, const std::vector<PointerEvent>& events);

}  // namespace lumette
