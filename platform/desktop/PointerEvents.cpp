/*
 * Turns SDL's mouse and finger events into one stream of begin, move and end reports. Translate
 * converts positions with the sizes last given to SetSizes, so those must be current before it
 * runs. It remembers the mouse button and the fingers that are down, so that a move or end is
 * reported only for a press that began. CancelAll uses the same state to end whatever is still
 * held.
 */
#include "platform/desktop/PointerEvents.h"

#include <SDL.h>

namespace lumette::desktop {

void PointerEvents::SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
    // At least 1, because FromWindow divides by the window size. A missing drawable size falls
    // back to the window's, which makes the scale 1.
    windowWidth_ = windowWidth > 0 ? windowWidth : 1;
    windowHeight_ = windowHeight > 0 ? windowHeight : 1;
    drawableWidth_ = drawableWidth > 0 ? drawableWidth : windowWidth_;
    drawableHeight_ = drawableHeight > 0 ? drawableHeight : windowHeight_;
}

Vec2 PointerEvents::FromWindow(float x, float y) const {
    float sx = static_cast<float>(drawableWidth_) / static_cast<float>(windowWidth_);
    float sy = static_cast<float>(drawableHeight_) / static_cast<float>(windowHeight_);
    // SDL counts y downwards and the reports count it upwards, hence the subtraction. In a 540 ×
    // 960 window with 1080 × 1920 pixels, the mouse at (100, 200) lands at (200, 1520).
    return Vec2(x * sx, static_cast<float>(drawableHeight_) - y * sy);
}

Vec2 PointerEvents::FromNormalised(float x, float y) const {
    // Fingers come as fractions of the window, so the window size is not needed: (0.25, 0.25) on
    // 1080 × 1920 pixels is (270, 1440).
    return Vec2(x * static_cast<float>(drawableWidth_), (1.0f - y) * static_cast<float>(drawableHeight_));
}

int PointerEvents::FingerFor(int64_t sdlFinger, bool create) {
    auto it = fingers_.find(sdlFinger);
    if (it != fingers_.end()) return it->second;
    if (!create) return -1;
    // Takes the lowest id not in use: with 1 and 3 held, a new finger gets 2.
    int id = 1;
    for (;;) {
        bool used = false;
        for (const auto& [sdl, ours] : fingers_) used = used || ours == id;
        if (!used) break;
        ++id;
    }
    fingers_[sdlFinger] = id;
    return id;
}

void PointerEvents::Translate(const SDL_Event& event, std::vector<PointerEvent>& out) {
    using Kind = PointerEvent::Kind;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL can copy a touch as a mouse event; taking both would report that touch twice.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
            if (mouseDown_) return;
            mouseDown_ = true;
            lastMouse_ = FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            out.push_back({Kind::begin, kMouseFinger, lastMouse_});
            return;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return;
            lastMouse_ = FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            out.push_back({Kind::move, kMouseFinger, lastMouse_});
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
            if (!mouseDown_) return;
            mouseDown_ = false;
            lastMouse_ = FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            out.push_back({Kind::end, kMouseFinger, lastMouse_});
            return;
        case SDL_FINGERDOWN: {
            int id = FingerFor(event.tfinger.fingerId, true);
            Vec2 p = FromNormalised(event.tfinger.x, event.tfinger.y);
            fingerPositions_[id] = p;
            out.push_back({Kind::begin, id, p});
            return;
        }
        case SDL_FINGERMOTION: {
            int id = FingerFor(event.tfinger.fingerId, false);
            // A finger not known here, such as one still down after CancelAll, adds nothing until
            // it is pressed again.
            if (id < 0) return;
            Vec2 p = FromNormalised(event.tfinger.x, event.tfinger.y);
            fingerPositions_[id] = p;
            out.push_back({Kind::move, id, p});
            return;
        }
        case SDL_FINGERUP: {
            int id = FingerFor(event.tfinger.fingerId, false);
            if (id < 0) return;
            Vec2 p = FromNormalised(event.tfinger.x, event.tfinger.y);
            // Both maps drop the finger together, and its id is free for the next press.
            fingers_.erase(event.tfinger.fingerId);
            fingerPositions_.erase(id);
            out.push_back({Kind::end, id, p});
            return;
        }
        default:
            return;
    }
}

void PointerEvents::CancelAll(std::vector<PointerEvent>& out) {
    using Kind = PointerEvent::Kind;
    // A cancel has no event to take a position from, so the last known one is sent.
    if (mouseDown_) out.push_back({Kind::cancel, kMouseFinger, lastMouse_});
    mouseDown_ = false;
    for (const auto& [id, p] : fingerPositions_) out.push_back({Kind::cancel, id, p});
    fingers_.clear();
    fingerPositions_.clear();
}

}  // namespace lumette::desktop
