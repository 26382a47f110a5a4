/*
 * Keeps a character's proportions as plain numbers and applies size gates to them. A gate picks a
 * region's multiplier, bounded rules give its next value, and leg lengths are derived from it at
 * once, while the neck's new length is only returned for the caller to ease towards. SetRest has
 * to run before leg gates, because the lengths are computed from the rest values.
 */
#include "game/character/CharacterSizes.h"

#include "game/character/BodyModifications.h"

namespace lumette {

void CharacterSizes::SetRest(float neck_length, float leg_length, float shin_length) {
    default_neck_distance = neck_distance = neck_length;
    default_leg_distance = leg_distance = leg_length;
    default_shin_distance = shin_distance = shin_length;
}

namespace {
// The multiplier a size gate on this region changes; const-ness follows the sizes'.
template <class Sizes>
auto RegionOf(Sizes& sizes, GateType region) -> decltype(&sizes.head) {
    switch (region) {
        case GateType::head:
            return &sizes.head;
        case GateType::neck:
            return &sizes.neck;
        case GateType::hands:
            return &sizes.hands;
        case GateType::arms:
            return &sizes.arms;
        case GateType::legs:
            return &sizes.legs;
        case GateType::ears:
            return &sizes.ears;
        default:
            return nullptr;
    }
}
}  // namespace

float CharacterSizes::Multiplier(GateType region) const {
    const float* m = RegionOf(*this, region);
    return m ? *m : 1;
}

std::optional<CharacterSizes::Change> CharacterSizes::ApplyGate(GateType region, GateProcess process,
                                                                float amount) {
    float* m = RegionOf(*this, region);
    // Both checks come before any write, so a gate type that sizes no region changes nothing.
    if (!m || !BoundsOfSizeGate(region)) return std::nullopt;
    float before = *m;
    *m = NextSizeMultiplier(region, before, process, amount);
    Change change{*m, neck_distance};
    // The old multiplier is passed along with the new one, which is why it was saved before the
    // write.
    if (region == GateType::neck) change.neck_distance_to = NextNeckDistance(neck_distance, before, *m);
    if (region == GateType::legs) {
        // Computed from the rest length, so repeated gates do not compound: a thigh of 0.4 with
        // legs at 1.5 becomes 0.6, however many gates led there.
        leg_distance = default_leg_distance * legs;
        shin_distance = default_shin_distance * legs;
    }
    return change;
}

float CharacterSizes::BodyLift() const {
    return BodyLiftFromLegs(leg_distance, default_leg_distance, shin_distance, default_shin_distance);
}

}  // namespace lumette
