#pragma once
// Autoplay's visit to the store between levels: open it from the start screen, look through every tab,
// buy what the coins allow (in a seeded order), and close it again, all by taps and drags.
#include <cstdio>
#include <string>

namespace lumette {

class World;
class Random;

struct StoreVisit {
    bool visited = false;
    int spent = 0;        // coins paid for items
    int bought = 0;       // items bought (the reached ledger counts them by category)
    std::string problem;  // what went wrong, when something did
};

StoreVisit VisitStore(World& world, Random& rng, std::FILE* err);

}  // namespace lumette
