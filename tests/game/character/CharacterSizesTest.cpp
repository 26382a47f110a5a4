/*
 * Tests the size arithmetic alone, without a scene or a character. Each case starts from a neck of
 * 2, a leg of 0.5 and a shin of 0.4, runs its gates through Grow, and compares one multiplier and
 * the lengths that follow from it. Multipliers stay within limits per region, and the body lift is
 * the change in leg plus shin length.
 */
#include "game/character/CharacterSizes.h"

#include <gtest/gtest.h>

#include <vector>

namespace lumette {
namespace {

struct Gate {
    GateType region;
    GateProcess process;
    float amount;
};

// Runs gates as the character does: the neck's length is moved to each target before the next gate.
CharacterSizes Grow(const std::vector<Gate>& gates) {
    CharacterSizes sizes;
    sizes.SetRest(2.0f, 0.5f, 0.4f);
    // ApplyGate gives the neck's target and leaves the move to the caller. Without storing it, the
    // second +1 would start from 2 again and reach 6, not 12. A gate that sizes nothing gives no
    // change.
    for (const Gate& g : gates)
        if (auto change = sizes.ApplyGate(g.region, g.process, g.amount))
            sizes.neck_distance = change->neck_distance_to;
    return sizes;
}

TEST(CharacterSizes, GatesMoveTheirRegionAndTheLengthsItDrives) {
    struct Case {
        const char* name;
        std::vector<Gate> gates;
        GateType region;
        // Expected values after the last gate. For legs x2 the lift is (1.0 + 0.8) - (0.5 + 0.4) =
        // 0.9; at the 0.3 floor it is 0.27 - 0.9 = -0.63.
        float multiplier, neck, leg, shin, lift;
    };
    const std::vector<Case> cases = {
        // Growing the neck compounds on its current length: 2 x 2, then x 3.
        {"neck twice +1",
         {{GateType::neck, GateProcess::add, 1}, {GateType::neck, GateProcess::add, 1}},
         GateType::neck,
         3,
         12,
         0.5f,
         0.4f,
         0},
        // Lowering it shrinks by the ratio of the multipliers.
        {"neck +2 then -1",
         {{GateType::neck, GateProcess::add, 2}, {GateType::neck, GateProcess::subtract, 1}},
         GateType::neck,
         2,
         4,
         0.5f,
         0.4f,
         0},
        {"legs x2 lift the body",
         {{GateType::legs, GateProcess::multiply, 2}},
         GateType::legs,
         2,
         2,
         1.0f,
         0.8f,
         0.9f},
        {"legs floor at 0.3 lower it",
         {{GateType::legs, GateProcess::divide, 100}},
         GateType::legs,
         0.3f,
         2,
         0.15f,
         0.12f,
         -0.63f},
        {"hands capped at 7",
         {{GateType::hands, GateProcess::multiply, 10}},
         GateType::hands,
         7,
         2,
         0.5f,
         0.4f,
         0},
        {"a torso gate sizes no region",
         {{GateType::torso_select, GateProcess::add, 1}},
         GateType::torso_select,
         1,
         2,
         0.5f,
         0.4f,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterSizes s = Grow(c.gates);
        EXPECT_FLOAT_EQ(s.Multiplier(c.region), c.multiplier);
        EXPECT_NEAR(s.neck_distance, c.neck, 1e-5f);
        EXPECT_NEAR(s.leg_distance, c.leg, 1e-5f);
        EXPECT_NEAR(s.shin_distance, c.shin, 1e-5f);
        EXPECT_NEAR(s.BodyLift(), c.lift, 1e-5f);
    }
    CharacterSizes untouched;
    // Skin is not a size, so the result is empty even before SetRest.
    EXPECT_FALSE(untouched.ApplyGate(GateType::skin, GateProcess::add, 1));
}

}  // namespace
}  // namespace lumette
