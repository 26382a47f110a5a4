/*
 * Checks the verdict texts PerformanceMessage gives for match fractions at and around its steps.
 */
#include <gtest/gtest.h>

#include "game/requirements/RequirementsTexts.h"

namespace lumette {
namespace {

TEST(RequirementsTexts, VerdictByMatchFraction) {
    using P = std::pair<std::string, std::string>;
    // Lower bounds are inclusive: 0.8 is GREAT! where 0.79 is GOOD!, and below 0.5 there is no
    // verdict.
    struct Case {
        float fraction;
        std::optional<P> expected;
    } cases[] = {{2.0f, P{"PERFECT!", "A++"}}, {1.0f, P{"PERFECT!", "A++"}}, {0.8f, P{"GREAT!", "A+"}},
                 {0.79f, P{"GOOD!", "B+"}},    {0.6f, P{"GOOD!", "B+"}},     {0.5f, P{"COOL!", "C+"}},
                 {0.49f, std::nullopt},        {0.0f, std::nullopt}};
    for (auto& c : cases) EXPECT_EQ(PerformanceMessage(c.fraction), c.expected) << c.fraction;
}

}  // namespace
}  // namespace lumette
