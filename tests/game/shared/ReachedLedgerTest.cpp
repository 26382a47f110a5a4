/*
 * Checks a process-wide tally of string keys, and the joining of up to three pieces into one such
 * key.
 */
#include "game/shared/ReachedLedger.h"

#include <gtest/gtest.h>

namespace lumette {
namespace {

TEST(ReachedLedger, CountsEachKeyAndForgetsOnReset) {
    // The ledger is static, so counts left by earlier code in the same process would spoil the
    // exact numbers below.
    ReachedLedger::Reset();
    ReachedLedger::Note("death");
    ReachedLedger::Note("revive");
    ReachedLedger::Note("death");
    ReachedLedger::Note("");  // no key, nothing counted
    EXPECT_EQ(ReachedLedger::Count("death"), 2);
    EXPECT_EQ(ReachedLedger::Count("revive"), 1);
    EXPECT_EQ(ReachedLedger::Count("jump"), 0);
    // Comparing the whole map also proves that neither the empty key nor the lookup of "jump" left
    // an entry.
    EXPECT_EQ(ReachedLedger::Counts(), (std::map<std::string, int>{{"death", 2}, {"revive", 1}}));
    ReachedLedger::Reset();
    EXPECT_TRUE(ReachedLedger::Counts().empty());
}

TEST(ReachedLedger, KeysAreLowerSnakeCase) {
    struct Case {
        const char *a, *b, *c, *key;
    };
    // Empty pieces add no underscore.
    for (const Case& k : {Case{"offer", "End_Level_Winning", "shown", "offer_end_level_winning_shown"},
                          Case{"video_pickup", "Beauty_Shield", "", "video_pickup_beauty_shield"},
                          Case{"", "Store Item-One", "", "store_item_one"}})
        EXPECT_EQ(ReachedLedger::Key(k.a, k.b, k.c), k.key) << k.key;
}

}  // namespace
}  // namespace lumette
