/*
 * Holds the arithmetic behind choosing a level and its start speed; these functions depend only on
 * their arguments.
 */
#include "game/levels/LevelCatalogue.h"

#include <algorithm>

#include "engine/content/Registry.h"

namespace lumette {

LUMETTE_REGISTER_ASSET(LevelIndexDataSet_SO);

bool LevelIndexData::IsNoted(NotedWidget noted) const {
    return std::find(notedWidgets.begin(), notedWidgets.end(), noted) != notedWidgets.end();
}

int SafeModulo(long long value, int count) {
    if (count <= 0) return 0;
    long long r = value % count;
    // The remainder takes the sign of value, so negatives are shifted up: -1 with count 5 gives
    // -1, then 4.
    return static_cast<int>(r < 0 ? r + count : r);
}

LevelIndexDataSetID DataSetForABGroup(int abTestID) {
    return abTestID == -1 || abTestID == 1 ? LevelIndexDataSetID::dress_up_inserts
                                           : LevelIndexDataSetID::mixed_in_pets;
}

bool IsReplay(int fakeLevelIndex, int catalogueLength) {
    return fakeLevelIndex >= catalogueLength;
}

float StartSpeedFor(float authoredSpeed, int fakeLevelIndex, int catalogueLength) {
    // The counter equal to the length already replays.
    return IsReplay(fakeLevelIndex, catalogueLength) ? authoredSpeed * 1.5f : authoredSpeed;
}

}  // namespace lumette
