#pragma once
// The automatic player of lumette-sim: plays levels in a row from the save state through the real
// scenes, holding a finger down and steering toward the choices that match the level's target (missing
// some), and reports each level as one JSON line.
#include <cstdio>
#include <string>

#include "apps/lumette-sim/AutoplayScreens.h"

namespace lumette {

class World;

struct AutoplayOptions {
    int levels = 1;
    unsigned long long seed = 12345;
    double missChance = 0.15;          // how often she goes for the other option on purpose (0: never)
    double carelessChance = 0.2;       // a level's first run played carelessly
    double carelessMissChance = 0.85;  // ... missing this often
    int maxAttempts = 5;               // plays of one level before the run counts as stuck
    VideoHabits videos;
    float levelTimeout = 180;   // real seconds a run may take before it counts as stuck
    float flowTimeout = 240;    // real seconds for the screens after the finish
    float startUpTimeout = 60;  // game seconds for the curtain to lift on a level
};

// Plays from the index scene (already set up with its content and data folder). Each level is played
// through its finish, the contest and the screens after it, and replayed after a loss; its line tells
// the contest's scores, the stars, the coins (run, paid by the level-complete screen, chest prizes) and
// the videos answered. Returns 0 when every level was won and its coins add up, 1 otherwise; lines go to
// out, problems to err.
int RunAutoplay(World& world, const AutoplayOptions& options, std::FILE* out, std::FILE* err);

}  // namespace lumette
