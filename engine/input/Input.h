#pragma once
// Static access to the current world's touches and screen, for game code that reads input in Update:
//     for (int i = 0; i < Input::touchCount(); ++i) { Touch t = Input::GetTouch(i); ... }
#include <vector>

#include "engine/input/Touch.h"

namespace lumette {

class Input {
public:
    static int touchCount();
    static Touch GetTouch(int index);  // out of range: finger -1, cancelled
    static const std::vector<Touch>& touches();
    // The mouse as the first touch; only button 0 exists.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 mousePosition();
};

// The screen in pixels, as the platform reports it (portrait 1080 x 1920 when headless).
class Screen {
public:
    static int width();
    static int height();
};

}  // namespace lumette
