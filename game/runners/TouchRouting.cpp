/*
 * Decides which finger drives the run and turns its touches into press, move and release. The only
 * state is the caller's ownedFinger: a press claims it, and an end or cancel of that same finger
 * frees it for the next.
 */
#include "game/runners/TouchRouting.h"

namespace lumette {

TouchPhaseKind KindOf(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::began:
            return TouchPhaseKind::began;
        case TouchPhase::moved:
            return TouchPhaseKind::moved;
        case TouchPhase::stationary:
            return TouchPhaseKind::stationary;
        case TouchPhase::ended:
            return TouchPhaseKind::ended;
        case TouchPhase::cancelled:
            return TouchPhaseKind::cancelled;
    }
    return TouchPhaseKind::cancelled;
}

TouchRouteAction RouteTouch(int& ownedFinger, int fingerId, TouchPhaseKind phase, bool adoptHeld) {
    const bool held = phase == TouchPhaseKind::moved || phase == TouchPhaseKind::stationary;
    // Comes before the switch, where a held touch cannot claim ownership. With no owner, a moved
    // finger 3 gives press and becomes the owner; its next move gives move.
    if (held && adoptHeld && ownedFinger == -1) {
        ownedFinger = fingerId;
        return TouchRouteAction::press;
    }
    switch (phase) {
        case TouchPhaseKind::began:
            if (ownedFinger != -1) return TouchRouteAction::ignore;
            ownedFinger = fingerId;
            return TouchRouteAction::press;
        case TouchPhaseKind::moved:
            // The -1 test keeps a touch whose own id is -1 from matching "no finger".
            return fingerId == ownedFinger && ownedFinger != -1 ? TouchRouteAction::move
                                                                : TouchRouteAction::ignore;
        case TouchPhaseKind::ended:
        case TouchPhaseKind::cancelled:
            if (fingerId != ownedFinger || ownedFinger == -1) return TouchRouteAction::ignore;
            ownedFinger = -1;
            return TouchRouteAction::release;
        case TouchPhaseKind::stationary:
            return TouchRouteAction::ignore;
    }
    return TouchRouteAction::ignore;
}

}  // namespace lumette
