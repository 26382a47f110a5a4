/*
 * Checks FactsHold, which compares a JSON object of expected facts with the facts of a play and
 * collects a message for what doesn't hold. Each row of the table gives an expectation, the
 * verdict and the start of its message. The same facts serve all rows.
 */
#include <gtest/gtest.h>

#include "game/core/PlayFacts.h"

namespace lumette {
namespace {

TEST(PlayFacts, ExpectedFactsHoldExactlyOrWithinTheirBounds) {
    const Json facts = {{"coin_count", 150},
                        {"scene", "level_2"},
                        {"scene_loads", {"_index", "level_2"}},
                        {"reached", {{"home_opened", 1}, {"home_closed", 2}}}};
    // Bounds include their ends: 150 passes a max of 150 and fails a min of 151. A list must match
    // as a whole, so naming just its first entry is a miss.
    struct Case {
        Json expect;
        bool holds;
        std::string miss;
    } cases[] = {
        {Json::object(), true, ""},
        {{{"coin_count", 150}, {"scene", "level_2"}}, true, ""},
        {{{"coin_count", {{"min", 100}, {"max", 150}}}}, true, ""},
        {{{"scene_loads", {"_index", "level_2"}}}, true, ""},
        {{{"coin_count", 140}}, false, "coin_count: expected 140, got 150"},
        {{{"coin_count", {{"min", 151}}}}, false, "coin_count: expected within {\"min\":151}, got 150"},
        {{{"scene", {{"max", 3}}}}, false, "scene: expected within"},
        {{{"stars", 3}}, false, "stars: expected 3, but there is no such fact"},
        {{{"scene_loads", {"_index"}}}, false, "scene_loads: expected [\"_index\"]"},
        // A group is checked for the facts it names, each with the group's name before it.
        {{{"reached", {{"home_closed", 2}}}}, true, ""},
        {{{"reached", {{"home_closed", {{"min", 1}}}}}}, true, ""},
        {{{"reached", {{"home_closed", 1}}}}, false, "reached.home_closed: expected 1, got 2"},
        {{{"reached", {{"store_purchase_pets", 1}}}},
         false,
         "reached.store_purchase_pets: expected 1, but there"},
        {{{"scene", {{"home_closed", 1}}}}, false, "scene: expected {\"home_closed\":1}, got \"level_2\""},
    };
    for (const auto& c : cases) {
        std::vector<std::string> misses;
        EXPECT_EQ(FactsHold(c.expect, facts, misses), c.holds) << c.expect.dump();
        if (c.holds) {
            EXPECT_TRUE(misses.empty()) << c.expect.dump();
        } else {
            ASSERT_EQ(misses.size(), 1u) << c.expect.dump();
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test and a row may leave out the end of a long message.
            EXPECT_EQ(misses[0].rfind(c.miss, 0), 0u) << misses[0];
        }
    }
}

}  // namespace
}  // namespace lumette
