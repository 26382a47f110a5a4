#pragma once
// One finger on the screen. Positions are in pixels with the origin at the bottom-left corner and y up,
// the convention of the game's screen space and UI; the platform converts from its window coordinates.
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

namespace lumette {

enum class TouchPhase { began, moved, stationary, ended, cancelled };

}  // namespace lumette

LUMETTE_ENUM_NAMES(lumette::TouchPhase, {{lumette::TouchPhase::began, "began"},
                                         {lumette::TouchPhase::moved, "moved"},
                                         {lumette::TouchPhase::stationary, "stationary"},
                                         {lumette::TouchPhase::ended, "ended"},
                                         {lumette::TouchPhase::cancelled, "cancelled"}});

namespace lumette {

struct Touch {
    int fingerId = -1;         // stable while the finger is down; -1 is no touch
    Vec2 position{0, 0};       // pixels, bottom-left origin
    Vec2 deltaPosition{0, 0};  // movement since the previous frame
    Vec2 startPosition{0, 0};  // where the finger came down
    TouchPhase phase = TouchPhase::cancelled;

    bool IsBegan() const { return phase == TouchPhase::began; }
    // A cancelled touch (the system took the finger away) counts as ended everywhere.
    bool IsEnded() const { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }
    bool IsHeld() const { return !IsEnded(); }
};

}  // namespace lumette
