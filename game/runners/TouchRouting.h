#pragma once
// The single-finger rule of the run's touch router, without a scene: which touch belongs to whom.
#include "engine/input/Touch.h"

namespace lumette {

enum class TouchPhaseKind { began, moved, stationary, ended, cancelled };

// The platform's phase of a touch as the routers read it.
TouchPhaseKind KindOf(TouchPhase phase);

enum class TouchRouteAction { ignore, press, move, release };

// The owned finger (-1 for none) decides; a cancelled touch of the owned finger lets go like an end,
// so a finger lost to the system never leaves the runner running. With adoptHeld, a finger that is
// already down (moved or stationary) is taken as if it had just gone down: the controls came back
// while the player kept her finger on the screen, and she runs on.
TouchRouteAction RouteTouch(int& ownedFinger, int fingerId, TouchPhaseKind phase, bool adoptHeld = false);

}  // namespace lumette
