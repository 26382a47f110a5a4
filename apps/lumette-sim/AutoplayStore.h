#pragma once
// Autoplay's visit to the store between levels: open it from the start screen, look through every tab,
// buy what the coins allow (in a seeded order), and close it again, all by taps and drags.
#include <cstdio>
#include <map>
#include <string>

namespace lumette {

class World;
class Random;

struct StoreVisit {
    bool visited = false;
    int spent = 0;                         // coins paid for items
    std::map<std::string, int> purchases;  // by ledger key: store_purchase_him, ...
    std::string problem;                   // what went wrong, when something did
};

StoreVisit VisitStore(World& world, Random& rng, std::FILE* err);

}  // namespace lumette
