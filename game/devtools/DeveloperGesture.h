#pragma once
// The touch screen's way to the developer panel, which no player makes by chance: a finger held in each
// of the two top corners for three seconds. The first time it turns the developer switch on; after
// that it opens and closes the panel. Once made, its two fingers are the gesture's until they lift: the
// game below sees them cancelled. Front ends with a touch screen install it.
#include "engine/core/World.h"

namespace lumette {

class DeveloperGesture final : public WorldSystem {
public:
    explicit DeveloperGesture(World& world) : world_(world) {}
    static void Install(World& world) { world.System<DeveloperGesture>(); }

    static constexpr float kHoldSeconds = 3;
    static constexpr float kCorner = 0.15f;  // share of the screen's width and height

    void PreUpdate() override;

private:
    World& world_;
    double heldSince_ = -1;
    bool done_ = false;  // made; waits for the fingers to lift
};

}  // namespace lumette
