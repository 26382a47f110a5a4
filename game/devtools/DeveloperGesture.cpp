#include "game/devtools/DeveloperGesture.h"

#include "engine/input/InputSystem.h"
#include "game/devtools/DeveloperControls.h"
#include "game/devtools/DeveloperPanel.h"

namespace lumette {

void DeveloperGesture::PreUpdate() {
    auto& input = world_.System<InputSystem>();
    const float w = static_cast<float>(input.screenWidth()), h = static_cast<float>(input.screenHeight());
    int left = -1, right = -1;  // the fingers in each corner
    for (const Touch& t : input.touches()) {
        if (!t.IsHeld() || t.position.y < h * (1 - kCorner)) continue;  // y is up: the top is near h
        if (t.position.x < w * kCorner) left = t.fingerId;
        if (t.position.x > w * (1 - kCorner)) right = t.fingerId;
    }
    if (left < 0 || right < 0) {
        heldSince_ = -1;
        done_ = false;
        return;
    }
    const double now = world_.time().unscaledTime;
    if (heldSince_ < 0) heldSince_ = now;
    if (done_ || now - heldSince_ < kHoldSeconds) return;
    done_ = true;
    // The fingers were the developer's, not a player's: lifting them must not press what they lie on
    // (on the start screen, the whole screen starts a run).
    input.Claim(left);
    input.Claim(right);
    if (!developer::SwitchedOn()) developer::SetSwitch(true);
    DeveloperPanel::Of(world_).Toggle();
}

}  // namespace lumette
