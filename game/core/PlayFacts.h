#pragma once
// What a recorded or scripted play is checked against: one digest of the game's state per frame (the
// scene, the save's counters, the run's coins, where the heroine is on the track) and, at the end, the
// facts as JSON: the scene, the level number, the save's coins, keys, stars and level counters, a hash of
// the save file's bytes, the scenes loaded on the way (a lost level shows as its scene loaded again), the
// boyfriend waiting at the finish, and the reached ledger's counts of what this play met.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/content/FieldVisitors.h"
#include "engine/core/Callback.h"

namespace lumette {

class World;

class PlayFacts {
public:
    explicit PlayFacts(World& world);
    uint32_t Digest() const;
    Json Facts() const;

private:
    World& world_;
    std::vector<std::string> loads_;
    std::map<std::string, int> reachedBefore_;
    ScopedSubscription watching_;
};

// Whether every fact expected holds in the facts; a number may also be expected as {"min": a, "max": b},
// and a group of facts ({"reached": {"home_closed": 1}}) is checked for the ones it names.
// Each one that does not is described in misses ("coin_count: expected 150, got 140").
bool FactsHold(const Json& expected, const Json& facts, std::vector<std::string>& misses);

}  // namespace lumette
