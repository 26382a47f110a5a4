#pragma once
// The game's one random source. Seedable so a headless run repeats exactly; nothing calls rand().
#include <cstdint>
#include <random>

namespace lumette {

class Random {
public:
    explicit Random(uint64_t seed = 12345) : engine_(seed) {}
    void Seed(uint64_t seed) { engine_.seed(seed); }
    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Float in [min, max].
    float Range(float min, float max);
    float Value() { return Range(0.0f, 1.0f); }
    bool Chance(float probability) { return Value() < probability; }

    static Random& Global();

private:
    std::mt19937_64 engine_;
};

}  // namespace lumette
