#pragma once
// Scripted touches for offscreen runs (screenshots, smoke tests). One JSON object per line; blank lines
// and lines starting with # are skipped. Times are seconds of game time from the start; x and y are
// shares of the screen's width and height measured from its top-left corner, so one script fits any size.
//   {"t": 2.0, "action": "tap", "x": 0.5, "y": 0.8}
//   {"t": 3.0, "action": "down", "x": 0.5, "y": 0.7, "finger": 1}
//   {"t": 3.1, "action": "move", "x": 0.3, "y": 0.7}
//   {"t": 4.0, "action": "up"}
//   {"t": 5.0, "action": "drag", "x": 0.5, "y": 0.7, "toX": 0.8, "toY": 0.7, "seconds": 0.6}
// A tap is down and, a frame later, up; a drag is down, even moves over its seconds, then up.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace lumette {

class InputSystem;

struct TouchStep {
    enum class Kind { down, move, up };
    float time = 0;
    Kind kind = Kind::down;
    int finger = 0;
    Vec2 share{0.5f, 0.5f};  // of the screen, from the top-left
};

// The steps in time order. A line that cannot be read is reported in errors ("line 3: ...") and skipped.
std::vector<TouchStep> ParseTouchScript(const std::string& text, std::vector<std::string>& errors);

// A share of the screen to pixels from the bottom-left, as the input system takes them.
Vec2 TouchPixels(const TouchStep& step, int width, int height);

// Queues the step as the platform would report it, on the input system's screen.
void ApplyTouchStep(InputSystem& input, const TouchStep& step);

}  // namespace lumette
