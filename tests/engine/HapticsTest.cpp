/*
 * Tests how Haptics limits pulse lengths, passes them to a handler and counts them. Handler and
 * count are static and would carry over between tests, so each test starts by making a
 * HapticsReset.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Haptics.h"

namespace lumette {
namespace {

struct HapticsReset {
    HapticsReset() { Haptics::ResetCount(); }
    ~HapticsReset() {
        // A test's handler refers to a local vector, so it must not stay set once the test has
        // returned.
        Haptics::SetHandler(nullptr);
        Haptics::ResetCount();
    }
};

TEST(Haptics, PulsesReachTheHandlerClampedToASaneLength) {
    HapticsReset reset;
    std::vector<int> felt;
    Haptics::SetHandler([&](int ms) { felt.push_back(ms); });
    const struct {
        int asked, felt;
    } cases[] = {
        {30, 30}, {0, 1}, {-20, 1}, {Haptics::kMaxPulseMs + 1, Haptics::kMaxPulseMs}, {1000000, 1000}};
    for (const auto& c : cases) Haptics::Pulse(c.asked);
    ASSERT_EQ(felt.size(), std::size(cases));
    for (size_t i = 0; i < felt.size(); ++i) EXPECT_EQ(felt[i], cases[i].felt) << "asked " << cases[i].asked;
    EXPECT_EQ(Haptics::pulseCount(), static_cast<int>(std::size(cases)));
}

TEST(Haptics, WithoutAHandlerAPulseIsOnlyCounted) {
    HapticsReset reset;
    Haptics::Pulse();
    Haptics::Pulse(5);
    EXPECT_EQ(Haptics::pulseCount(), 2);
}

}  // namespace
}  // namespace lumette
