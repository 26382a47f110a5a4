#pragma once
// A character's proportions: a multiplier per body region that size gates change within the region's
// bounds, and the bone lengths (neck, thigh, shin) the per-frame bone work stretches to. Plain numbers
// and rules, so the contest, the key items and tests read and drive them without a scene.
#include <optional>

#include "game/shared/GateTypes.h"

namespace lumette {

class CharacterSizes {
public:
    float head = 1, neck = 1, hands = 1, arms = 1, torso = 1, legs = 1, ears = 1;
    float default_neck_distance = 1, neck_distance = 1;
    float default_leg_distance = 0, leg_distance = 0;
    float default_shin_distance = 0, shin_distance = 0;

    // The lengths at rest, as measured on the body; the current lengths start there.
    void SetRest(float neck_length, float leg_length, float shin_length);

    struct Change {
        float multiplier = 1;        // the region's new multiplier
        float neck_distance_to = 0;  // the neck's new length (a neck gate only)
    };
    // A size gate on its region: the new multiplier, bounded. Legs take their new lengths at once; the
    // neck's length eases, so its target comes back and the caller moves `neck_distance` towards it.
    // Nothing for a gate that sizes no region.
    std::optional<Change> ApplyGate(GateType region, GateProcess process, float amount);

    // The multiplier of a size region; 1 for a type that sizes none.
    float Multiplier(GateType region) const;
    // How far the body rises on legs longer than at rest.
    float BodyLift() const;
};

}  // namespace lumette
