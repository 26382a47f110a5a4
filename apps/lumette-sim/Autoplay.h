#pragma once
// The automatic player of lumette-sim: plays levels in a row from the save state through the real
// scenes, holding a finger down and steering toward the choices that match the level's target (missing
// some), and reports each level as one JSON line.
#include <cstdio>
#include <string>

namespace lumette {

class World;

struct AutoplayOptions {
    int levels = 1;
    unsigned long long seed = 12345;
    double missChance = 0.15;   // how often she goes for the other option on purpose
    float levelTimeout = 180;   // game seconds a level may take before the run counts as stuck
    float startUpTimeout = 60;  // game seconds for the curtain to lift on a level
};

// Plays from the index scene (already set up with its content and data folder). Returns 0 when every
// level reached its finish, 1 otherwise; lines go to out, problems to err.
int RunAutoplay(World& world, const AutoplayOptions& options, std::FILE* out, std::FILE* err);

}  // namespace lumette
