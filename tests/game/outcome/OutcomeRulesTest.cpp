/*
 * Checks the pure rules behind the won-level screen using tables of inputs and expected results,
 * with no world or widgets. The first group covers stars, rewards, scene order, coin shares, the
 * multiplier dial and relationship progress. The last test walks the step chain from its start to
 * leaving, feeding each result of Next back in as the following input. Rows that sit on a boundary
 * or outside the normal range matter most, since they fix how rounding, wrapping and clamping
 * behave.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "game/outcome/LevelCompleteFlow.h"
#include "game/outcome/OutcomeRules.h"

namespace lumette {
namespace {

// Three stars need a full 1.0 and two need 0.5, so 0.999 still earns two. The reward has no upper
// cap (2.0 pays 200) but never goes below zero. Fractions are dropped, 99.9 paying 99, yet a
// product that misses a whole number by float error alone must still pay that number.
TEST(OutcomeRules, StarsAndRewardFollowTheMatch) {
    struct Case {
        float percentage, reward;
        int stars, paid;
    };
    for (Case c :
         {Case{1.0f, 100, 3, 100}, Case{0.5f, 100, 2, 50}, Case{0.49f, 100, 1, 49}, Case{2.0f, 100, 3, 200},
          Case{0.8f, 1000, 2, 800}, Case{0.0f, 100, 1, 0}, Case{-0.3f, 100, 1, 0},
          // A shown 57 % arrives as 0.57f, whose product with 100 lies just under 57.
          Case{57.0f / 100, 100, 2, 57}, Case{29.0f / 100, 100, 1, 29}, Case{0.999f, 100, 2, 99}}) {
        SCOPED_TRACE(c.percentage);
        EXPECT_EQ(LevelStars(c.percentage), c.stars);
        EXPECT_EQ(ScaledReward(c.percentage, c.reward), c.paid);
    }
}

TEST(OutcomeRules, NextLevelSceneWrapsPastTheLastScene) {
    struct Case {
        int level_ID, scenes, next;
    };
    // The next index is level_ID + 1 while such a scene exists, otherwise 0. The row with 9 of 3
    // tells this apart from a plain modulo, which would give 10 % 3 = 1.
    for (Case c : {Case{6, 7, 0}, Case{5, 7, 6}, Case{0, 3, 1}, Case{2, 3, 0}, Case{-1, 3, 0}, Case{9, 3, 0}})
        EXPECT_EQ(NextLevelSceneIndex(c.level_ID, c.scenes), c.next) << c.level_ID << " of " << c.scenes;
}

TEST(OutcomeRules, FlyingCoinsByMultiplier) {
    struct Case {
        float multiplier;
        int coins;
    };
    // Whole multipliers from 1 to 5 give 10 * m + 10 coins. Other values fall back to 50: 1.5 does
    // not become 25, nor 0 become 10.
    for (Case c :
         {Case{1, 20}, Case{2, 30}, Case{3, 40}, Case{4, 50}, Case{5, 60}, Case{1.5f, 50}, Case{0, 50}})
        EXPECT_EQ(FlyingCoinsForMultiplier(c.multiplier), c.coins) << c.multiplier;
}

TEST(OutcomeRules, CoinSharesAddUpToTheAmount) {
    struct Case {
        int amount, coins, each, last;
    };
    // Each coin carries the whole-number quotient and the last one also takes the remainder: 320
    // over 50 coins is 6 each, 49 * 6 = 294, leaving 26 for the last.
    for (Case c : {Case{100, 20, 5, 5}, Case{103, 20, 5, 8}, Case{7, 20, 0, 7}, Case{320, 50, 6, 26},
                   Case{50, 1, 50, 50}, Case{0, 20, 0, 0}}) {
        SCOPED_TRACE(c.amount);
        std::vector<int> shares = CoinShares(c.amount, c.coins);
        // Must be an ASSERT, since back() below is undefined on an empty vector.
        ASSERT_EQ(shares.size(), static_cast<size_t>(c.coins));
        for (size_t i = 0; i + 1 < shares.size(); ++i) EXPECT_EQ(shares[i], c.each);
        EXPECT_EQ(shares.back(), c.last);
        EXPECT_EQ(std::accumulate(shares.begin(), shares.end(), 0), c.amount);
    }
    // Zero coins yield an empty list, so the amount is not divided by zero.
    EXPECT_TRUE(CoinShares(100, 0).empty());
}

TEST(OutcomeRules, NeedleAngleAndDialSection) {
    struct Needle {
        float t;
        bool forward;
        float angle;
    };
    // Forward runs from 0 to -175 and back runs the other way, so t = 0.5 gives -87.5 in both
    // directions. A t of 2 is held at the end of the sweep.
    for (Needle n :
         {Needle{0, true, 0}, Needle{0.5f, true, -87.5f}, Needle{1, true, -175}, Needle{0, false, -175},
          Needle{0.5f, false, -87.5f}, Needle{1, false, 0}, Needle{2, true, -175}})
        EXPECT_FLOAT_EQ(NeedleAngle(n.t, n.forward), n.angle) << n.t << (n.forward ? " forward" : " back");

    // These bounds match the fixture's dial. Angles are looked up by size, ignoring the sign: -100
    // lies between 70 and 105, which is index 2.
    const std::vector<float> bounds{35, 70, 105, 140, 175};
    struct Section {
        float angle;
        int index;
    };
    // An angle exactly on a bound belongs to the next section; the sweep's end (and past it) is the last.
    for (Section s : {Section{-100, 2}, Section{-105, 3}, Section{0, 0}, Section{35, 1}, Section{34.9f, 0},
                      Section{-174.9f, 4}, Section{175, 4}, Section{-180, 4}})
        EXPECT_EQ(SectionIndexForAngle(bounds, s.angle), s.index) << s.angle;
    // With no sections there is no valid index, and -1 says so.
    EXPECT_EQ(SectionIndexForAngle({}, 10), -1);
    // Wherever the sweep stands, the needle is over a section.
    for (float t = 0; t <= 1.0f; t += 0.125f)
        for (bool forward : {true, false})
            EXPECT_GE(SectionIndexForAngle(bounds, NeedleAngle(t, forward)), 0) << t;
}

// With a zero second argument the step depends on the third: 0.35 for 2 and 0.21 for 3. A second
// argument of 0.3 is added as it stands, and the sum of 1.1 is not clamped to 1.
TEST(OutcomeRules, RelationshipSteps) {
    EXPECT_FLOAT_EQ(RelationshipProgressAfterLevel(0.1f, 0, 2), 0.45f);
    EXPECT_FLOAT_EQ(RelationshipProgressAfterLevel(0.1f, 0, 3), 0.31f);
    EXPECT_FLOAT_EQ(RelationshipProgressAfterLevel(0.8f, 0.3f, 9), 1.1f);
}

}  // namespace
}  // namespace lumette

namespace lumette {
namespace {

// The chain after a won level passes every step that has nothing to show, in order, and ends by leaving.
TEST(LevelCompleteFlowRule, EachStepLeadsToTheNextThatShows) {
    using S = LevelCompleteStep;
    struct Case {
        bool relationship, conversation, chest;
        std::vector<S> chain;  // the steps from the start (-1) to leaving
    };
    const Case cases[] = {
        {false, false, false, {S::rewards, S::next_button, S::leave}},
        {true, false, false, {S::rewards, S::relationship, S::next_button, S::leave}},
        {false, true, false, {S::rewards, S::conversation, S::next_button, S::leave}},
        {false, false, true, {S::rewards, S::chest_room, S::next_button, S::leave}},
        {true,
         true,
         true,
         {S::rewards, S::relationship, S::conversation, S::chest_room, S::next_button, S::leave}},
    };
    for (const Case& c : cases) {
        // Filled by position, so the order must stay relationship, conversation, chest.
        LevelCompleteFlowFacts facts{c.relationship, c.conversation, c.chest};
        std::vector<S> chain;
        // Starts one before the first step. The empty() test comes first because back() may not be
        // called on an empty chain.
        for (S at = static_cast<S>(-1); chain.empty() || chain.back() != S::leave;) {
            at = LevelCompleteFlow::Next(at, facts);
            chain.push_back(at);
            // The longest expected chain has six steps, so a flow that never reaches leave fails
            // here instead of looping forever.
            ASSERT_LE(chain.size(), 6u);
        }
        EXPECT_EQ(chain, c.chain) << c.relationship << c.conversation << c.chest;
        EXPECT_EQ(LevelCompleteFlow::Next(S::leave, facts), S::leave);  // nothing after leaving
    }
}

}  // namespace
}  // namespace lumette
