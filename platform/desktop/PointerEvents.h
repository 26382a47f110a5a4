#pragma once
// SDL's mouse and finger events as the engine's touch reports: the mouse is finger 0, real fingers get
// small ids from 1 up, and positions are drawable pixels with the origin at the bottom-left (y up).
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/PointerEvent.h"

union SDL_Event;

namespace lumette::desktop {

using PointerEvent = lumette::PointerEvent;

class PointerEvents {
public:
    static constexpr int kMouseFinger = 0;

    // windowSize in SDL's window units, drawableSize in pixels (they differ on high-density screens).
    void SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);
    // Translates one SDL event; events that are not pointers (or touch-made mouse copies) add nothing.
    void Translate(const SDL_Event& event, std::vector<PointerEvent>& out);
    // Focus lost: every finger and the mouse button down are cancelled.
    void CancelAll(std::vector<PointerEvent>& out);
    bool mouseDown() const { return mouseDown_; }

private:
    Vec2 FromWindow(float x, float y) const;
    Vec2 FromNormalised(float x, float y) const;
    int FingerFor(int64_t sdlFinger, bool create);

    int windowWidth_ = 1, windowHeight_ = 1, drawableWidth_ = 1, drawableHeight_ = 1;
    bool mouseDown_ = false;
    Vec2 lastMouse_{0, 0};
    std::map<int64_t, int> fingers_;  // SDL finger id to ours
    std::map<int, Vec2> fingerPositions_;
};

}  // namespace lumette::desktop
