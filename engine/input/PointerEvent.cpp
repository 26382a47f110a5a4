/*
 * Passes each pointer event on to the matching touch call of the input system, in list order, so
 * that a finger's begin arrives before its moves and its end.
 */
#include "engine/input/PointerEvent.h"

#include "engine/input/InputSystem.h"

namespace lumette {

void FeedPointerEvents(InputSystem& input, const std::vector<PointerEvent>& events) {
    for (const auto& e : events) {
        switch (e.kind) {
            case PointerEvent::Kind::begin:
                input.BeginTouch(e.fingerId, e.position);
                break;
            case PointerEvent::Kind::move:
                input.MoveTouch(e.fingerId, e.position);
                break;
            case PointerEvent::Kind::end:
                input.EndTouch(e.fingerId, e.position);
                break;
            case PointerEvent::Kind::cancel:
                // A cancel hands on the finger alone; its position is not used.
                input.CancelTouch(e.fingerId);
                break;
        }
    }
}

}  // namespace lumette
