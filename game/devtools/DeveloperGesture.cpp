#include "game/devtools/DeveloperGesture.h"

#include "engine/input/InputSystem.h"
#include "game/devtools/DeveloperControls.h"
#include "game/devtools/DeveloperPanel.h"

namespace lumette {

void DeveloperGesture::PreUpdate() {
    const auto& input = world_.System<InputSystem>();
    const float w = static_cast<float>(input.screenWidth()), h = static_cast<float>(input.screenHeight());
    bool left = false, right = false;
    for (const Touch& t : input.touches()) {
        if (!t.IsHeld() || t.position.y < h * (1 - kCorner)) continue;  // y is up: the top is near h
        if (t.position.x < w * kCorner) left = true;
        if (t.position.x > w * (1 - kCorner)) right = true;
    }
    if (!left || !right) {
        heldSince_ = -1;
        done_ = false;
        return;
    }
    const double now = world_.time().unscaledTime;
    if (heldSince_ < 0) heldSince_ = now;
    if (done_ || now - heldSince_ < kHoldSeconds) return;
    done_ = true;
    if (!developer::SwitchedOn()) developer::SetSwitch(true);
    DeveloperPanel::Of(world_).Toggle();
}

}  // namespace lumette
