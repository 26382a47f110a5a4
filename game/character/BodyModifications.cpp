/*
 * Stateless arithmetic for gates that resize body regions and for blending towards the new size.
 */
#include "game/character/BodyModifications.h"

#include <algorithm>

namespace lumette {

float PerformGateProcess(float before, GateProcess gateProcess, float amount) {
    switch (gateProcess) {
        case GateProcess::add:
            return before + amount;
        case GateProcess::multiply:
            return before * amount;
        case GateProcess::subtract:
            return before - amount;
        case GateProcess::divide:
            // Dividing by zero leaves the value alone.
            return amount == 0 ? before : before / amount;
        default:
            return before;
    }
}

std::optional<SizeBounds> BoundsOfSizeGate(GateType type) {
    switch (type) {
        case GateType::head:
            // A maximum below the minimum means no upper limit; NextSizeMultiplier tests for
            // exactly that.
            return SizeBounds{0, -1};
        case GateType::neck:
            return SizeBounds{0, 20};
        case GateType::hands:
            return SizeBounds{0, 7};
        case GateType::arms:
            return SizeBounds{0, -1};
        case GateType::legs:
            return SizeBounds{0.3f, 10};
        case GateType::ears:
            return SizeBounds{0, 20};
        default:
            return std::nullopt;
    }
}

float NextSizeMultiplier(GateType type, float before, GateProcess gateProcess, float amount) {
    float next = PerformGateProcess(before, gateProcess, amount);
    auto bounds = BoundsOfSizeGate(type);
    // A type without size bounds keeps its old multiplier, whatever the gate computed.
    if (!bounds) return before;
    // Hands at 5 times 2 give 10, held to 7; legs at 1 divided by 10 give 0.1, raised to 0.3.
    next = std::max(next, bounds->min);
    if (bounds->max >= bounds->min) next = std::min(next, bounds->max);
    return next;
}

float NextNeckDistance(float current_distance, float before_multiplier, float after_multiplier) {
    if (after_multiplier > before_multiplier) return current_distance * after_multiplier;
    // Also keeps the division below from having a zero divisor.
    if (after_multiplier == before_multiplier || before_multiplier <= 0) return current_distance;
    // Shrinking scales by the ratio: length 6 going from multiplier 3 to 2 becomes 4.
    return current_distance * (after_multiplier / before_multiplier);
}

float EasedProgress(float elapsed, float duration) {
    // Written as a negation so that a NaN duration also counts as complete.
    if (!(duration > 0)) return 1;
    return math::SmoothStep01(elapsed / duration);
}

float TorsoBoneScale(float progress, float min, float scale_multiplier, float k) {
    float p = math::Clamp01(progress);
    // With min 1, k 0.5 and multiplier 4 the target is 2, so half progress gives 1.5.
    return min + p * (k * scale_multiplier - min);
}

}  // namespace lumette
