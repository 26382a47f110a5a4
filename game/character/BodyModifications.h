#pragma once
// The size rules of a character: gate arithmetic, the bounds of each region and the eased blend.
#include <optional>

#include "engine/core/Math.h"
#include "game/shared/GateTypes.h"

namespace lumette {

// add, multiply, subtract, divide (by a non-zero amount); set and none leave the value as it was.
float PerformGateProcess(float before, GateProcess gateProcess, float amount);

struct SizeBounds {
    float min = 0;
    float max = 0;  // below min: no upper bound
};

// The regions a size gate changes. Head and arms have no upper bound; no region goes below zero.
std::optional<SizeBounds> BoundsOfSizeGate(GateType type);

// The new multiplier of a region after a size gate, within the region's bounds.
float NextSizeMultiplier(GateType type, float before, GateProcess gateProcess, float amount);

// The neck's new length. Growing compounds on the current length (two +1 gates give 2 x 3 = 6 times the
// rest length); a gate that lowers or keeps the multiplier never lengthens the neck.
float NextNeckDistance(float current_distance, float before_multiplier, float after_multiplier);

// The eased share of a timed change: smooth step of elapsed / duration; a zero duration is complete.
float EasedProgress(float elapsed, float duration);

// How far the body rises when legs and shins are longer than at rest.
inline float BodyLiftFromLegs(float leg_distance, float default_leg_distance, float shin_distance,
                              float default_shin_distance) {
    return (leg_distance - default_leg_distance) + (shin_distance - default_shin_distance);
}

// The per-bone target of the torso scaling: min + p x (k x scale_multiplier - min), p clamped to 0..1.
float TorsoBoneScale(float progress, float min, float scale_multiplier, float k);

}  // namespace lumette
