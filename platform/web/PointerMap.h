#pragma once
// The browser's touch and mouse events as the engine's touch reports. Browsers give positions in CSS
// pixels from the canvas's top-left; the engine wants drawable pixels from the bottom-left (y up). The
// mouse is finger 0 and touches get the smallest free ids from 1, so a finger's id stays small and stable
// however large the browser's own identifiers grow.
#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/PointerEvent.h"

namespace lumette::web {

class PointerMap {
public:
    static constexpr int kMouseFinger = 0;
    static constexpr int kMaxFingers = 10;

    // The canvas in CSS pixels and in drawing-buffer pixels.
    void SetCanvas(double cssWidth, double cssHeight, int pixelWidth, int pixelHeight);

    // x, y: CSS pixels from the canvas's top-left. Unknown or repeated events add nothing.
    void TouchStart(long identifier, double x, double y, std::vector<PointerEvent>& out);
    void TouchMove(long identifier, double x, double y, std::vector<PointerEvent>& out);
    void TouchEnd(long identifier, double x, double y, std::vector<PointerEvent>& out);
    void TouchCancel(long identifier, std::vector<PointerEvent>& out);
    // The main (left) button only; the mouse is ignored while a finger is down, so a browser's
    // touch-made mouse copies never double a tap.
    void MouseDown(int button, double x, double y, std::vector<PointerEvent>& out);
    void MouseMove(double x, double y, std::vector<PointerEvent>& out);
    void MouseUp(int button, double x, double y, std::vector<PointerEvent>& out);
    // The page went to the background: everything held is cancelled.
    void CancelAll(std::vector<PointerEvent>& out);

    Vec2 ToPixels(double x, double y) const;
    int fingersDown() const { return static_cast<int>(fingers_.size()); }
    bool mouseDown() const { return mouseDown_; }

private:
    struct Finger {
        int id;
        Vec2 position;
    };
    int FreeId() const;

    double cssWidth_ = 1, cssHeight_ = 1;
    int pixelWidth_ = 1, pixelHeight_ = 1;
    bool mouseDown_ = false;
    Vec2 mousePosition_{0, 0};
    std::map<long, Finger> fingers_;  // browser identifier to ours
};

}  // namespace lumette::web
