/*
 * Maps raw 64-bit engine draws onto integer and float ranges.
 */
#include "engine/core/Random.h"

namespace lumette {

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened before subtracting, because INT_MAX - INT_MIN does not fit an int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(engine_() % span));
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    // The top 53 bits divided by 2^53 give a fraction below 1.
    double unit = static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0);
    return static_cast<float>(min + (max - min) * unit);
}

Random& Random::Global() {
    static Random random;
    return random;
}

}  // namespace lumette
