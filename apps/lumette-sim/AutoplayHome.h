#pragma once
// Autoplay's visit to the home between levels: open it from the start screen (or find it opened by the
// level's request), walk the heroine with a dragged joystick to purchase spots in a seeded order, stand
// there while the coins drain, and leave by the Done button.
#include <cstdio>
#include <string>

namespace lumette {

class World;
class Random;

struct HomeVisit {
    bool visited = false;
    int spent = 0;     // coins paid into furniture
    int unlocked = 0;  // pieces fully paid
    int granted = 0;   // coins paid out by the video coin spot
    int upgrades = 0;  // finer versions taken for a video
    int conversations = 0;
    int yard_visits = 0;  // walks to the pet yard to see the pets
    std::string problem;
};

// True when the home is open now (opened on start by the save's request).
bool HomeIsOpen();
// True once the level's home entrance has shown its button and opened the home if the save asked.
bool HomeEntranceSettled();
HomeVisit VisitHome(World& world, Random& rng, std::FILE* err);

}  // namespace lumette
