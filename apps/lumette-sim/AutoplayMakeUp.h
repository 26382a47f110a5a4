#pragma once
// Autoplay at a make-up station: she picks one of the colours she owns (seeded) in the station's store,
// then drags a finger like a track pad so the cursor passes over the spots of her lips still unpainted,
// until the station is done.
#include "engine/core/Math.h"

namespace lumette {

class World;
class Random;
class MakeUpWidget;

class MakeUpPlayer {
public:
    // One frame of play at the station.
    void Step(World& world, MakeUpWidget& station, Random& rng);
    // The station has closed: the finger comes up.
    void Leave(World& world);

private:
    bool down_ = false;
    bool chose_ = false;
    Vec2 finger_{0};
};

}  // namespace lumette
