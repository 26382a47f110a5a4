#pragma once
// Autoplay at an aimed cannon: she puts a finger down, drags the sight onto the tile of the wheel that
// pays her most, and lifts it; then "Fire!" is tapped as at any cannon.
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace lumette {

class World;
class CannonWidget;

class CannonAimPlayer {
public:
    // One frame at the cannon while "Fire!" waits; true while she is still aiming.
    bool Step(World& world);

private:
    void Lift(World& world);
    Ref<CannonWidget> cannon_;
    int chosen_ = -1;
    bool down_ = false;
    bool done_ = false;
    double started_ = 0;
    Vec2 first_{0}, finger_{0};
};

}  // namespace lumette
