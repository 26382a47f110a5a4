/*
 * Checks the arithmetic behind the key items without a scene: plain values go in, and a new score,
 * a flash, a size or a verdict comes out. Increment and ApplyScoreManipulation change the score,
 * Progress turns it into a share from 0 to 1, and the growth functions work from the score or that
 * share. PodiumWins and Hatch judge a percentage. Scores and pitches are passed in and handed
 * back, so a run of changes has to feed each result into the next call; RecordHatchedPet instead
 * writes to the save record it is given.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/keyitems/KeyItemRules.h"
#include "game/persistence/SaveData.h"

namespace lumette {
namespace {

using keyitem::Flash;

TEST(KeyItemRules, ANewItemStartsAtATenthAndEighteenGoodCollectablesFillIt) {
    float score = keyitem::StartScore(0.1f, 100);
    EXPECT_FLOAT_EQ(score, 10);
    EXPECT_FLOAT_EQ(keyitem::Progress(score, 100), 0.1f);
    // The start leaves 90 points to go, and 18 equal steps cover them at 5 points each.
    for (int i = 0; i < 18; ++i) {
        auto change = keyitem::Increment(score, keyitem::kCollectablePoints, 100);
        EXPECT_EQ(change.flash, Flash::good);
        score = change.score;
    }
    EXPECT_FLOAT_EQ(score, 100);
    // Full: a further one changes nothing but still flashes good.
    auto more = keyitem::Increment(score, keyitem::kCollectablePoints, 100);
    EXPECT_FLOAT_EQ(more.score, 100);
    EXPECT_EQ(more.flash, Flash::good);
    EXPECT_FLOAT_EQ(keyitem::Progress(more.score, 100), 1);
}

TEST(KeyItemRules, GatesAndCollectablesKeepTheScoreInRange) {
    struct Case {
        float score;
        GateProcess process;
        float amount;
        float expected;
        Flash flash;
    };
    // NaN compares false with everything, so a clamp built on comparisons can let it through. The
    // last case below expects 0 instead, as a NaN score would spoil every later sum.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The raw results show the clamp at work: 3 - 5 = -2 gives 0, 60 * 2 = 120 gives 100, and 40 *
    // -3 = -120 gives 0. The flash goes by the operation for multiply and divide, whatever the
    // result, but by the sign of the amount for add.
    for (Case c :
         {Case{3, GateProcess::subtract, 5, 0, Flash::bad},      // a bad collectable at 3
          Case{60, GateProcess::multiply, 2, 100, Flash::good},  // clamped at the top
          Case{60, GateProcess::divide, 2, 30, Flash::bad},
          Case{60, GateProcess::divide, 0, 60, Flash::none},  // divide by 0 leaves it
          Case{60, GateProcess::set, 5, 60, Flash::none}, Case{60, GateProcess::none, 5, 60, Flash::none},
          Case{40, GateProcess::add, 25, 65, Flash::good},
          Case{40, GateProcess::add, -50, 0, Flash::bad},       // a negative add flashes bad
          Case{40, GateProcess::multiply, -3, 0, Flash::good},  // never below 0
          Case{40, GateProcess::divide, -2, 0, Flash::bad},
          Case{40, GateProcess::multiply, nan, 0, Flash::good}}) {
        SCOPED_TRACE(::testing::Message()
                     << c.score << " " << static_cast<int>(c.process) << " " << c.amount);
        auto change = keyitem::ApplyScoreManipulation(c.score, c.process, c.amount, 100);
        EXPECT_FLOAT_EQ(change.score, c.expected);
        EXPECT_EQ(change.flash, c.flash);
    }
}

TEST(KeyItemRules, ProgressNeverLeavesZeroToOne) {
    EXPECT_FLOAT_EQ(keyitem::Progress(73, 100), 0.73f);
    EXPECT_FLOAT_EQ(keyitem::Progress(250, 100), 1);
    EXPECT_FLOAT_EQ(keyitem::Progress(-4, 100), 0);
    // An item without a maximum (a flower without petals) has no progress instead of a broken number.
    EXPECT_FLOAT_EQ(keyitem::Progress(5, 0), 0);
    EXPECT_FLOAT_EQ(keyitem::StartScore(3, 100), 100);
    // The start is a share of the item's own maximum, 0.1 * 20 = 2. In the line before, 3 * 100 =
    // 300 is held to 100.
    EXPECT_FLOAT_EQ(keyitem::StartScore(0.1f, 20), 2);
    EXPECT_FLOAT_EQ(keyitem::SuccessPercentage(0.73f), 73);
    EXPECT_FLOAT_EQ(keyitem::SuccessPercentage(1.5f), 100);
}

TEST(KeyItemRules, GrowthByKind) {
    // The scale runs from 1 to 10 with progress: 1 + 0.1 * 9 = 1.9.
    EXPECT_FLOAT_EQ(keyitem::HandScale(1, 10, 0.1f), 1.9f);
    EXPECT_FLOAT_EQ(keyitem::HandScale(1, 10, 1), 10);
    // A neck of rest length 0.2 and most 1 keeps its rest until the score passes a fifth.
    EXPECT_FLOAT_EQ(keyitem::StretchedDistance(1, 0.1f, 0.2f), 0.2f);
    EXPECT_FLOAT_EQ(keyitem::StretchedDistance(1, 0.2f, 0.2f), 0.2f);
    // The reach is the most times the progress, 1 * 0.6 = 0.6, and counts here because it is
    // longer than the rest of 0.2.
    EXPECT_FLOAT_EQ(keyitem::StretchedDistance(1, 0.6f, 0.2f), 0.6f);
    EXPECT_FLOAT_EQ(keyitem::StretchedDistance(1, 1, 0.2f), 1);
    // A rest longer than the most the item gives wins.
    EXPECT_FLOAT_EQ(keyitem::StretchedDistance(1, 1, 1.4f), 1.4f);
    // Only whole points show a petal, so 5.9 is rounded down to 5, and the count stays between 0
    // and the petals there are.
    EXPECT_EQ(keyitem::PetalsShown(5.9f, 12), 5);
    EXPECT_EQ(keyitem::PetalsShown(2, 20), 2);
    EXPECT_EQ(keyitem::PetalsShown(-1, 20), 0);
    EXPECT_EQ(keyitem::PetalsShown(30, 20), 20);
    // With the flag set, progress is held at a half: 0.8 becomes 0.5 while 0.3 passes through.
    // Without it, 0.8 is left alone.
    EXPECT_FLOAT_EQ(keyitem::PullbackProgress(0.8f, true), 0.5f);
    EXPECT_FLOAT_EQ(keyitem::PullbackProgress(0.3f, true), 0.3f);
    EXPECT_FLOAT_EQ(keyitem::PullbackProgress(0.8f, false), 0.8f);
    // Ears between their scales, held to the two ends.
    EXPECT_FLOAT_EQ(keyitem::BlendScale(Vec3(1), Vec3(3), 0.5f).y, 2);
    EXPECT_FLOAT_EQ(keyitem::BlendScale(Vec3(1), Vec3(3), 1.5f).x, 3);
    EXPECT_FLOAT_EQ(keyitem::BlendScale(Vec3(1), Vec3(3), -1).z, 1);
}

TEST(KeyItemRules, WingFeathersComeRightAndLeftInTurn) {
    using V = std::vector<int>;
    struct Case {
        V right, left, order;
    };
    // Right feathers are positive and left ones negative, so the signs show the turns. The right
    // wing sets the number of turns, which is why the last case, with no right feathers, gives an
    // empty order.
    for (const Case& c : {Case{{1, 2, 3}, {-1, -2, -3}, {1, -1, 2, -2, 3, -3}},
                          Case{{1, 2, 3}, {-1}, {1, -1, 2, 3}},  // a short left wing leaves its turns out
                          Case{{1}, {-1, -2, -3}, {1, -1}},      // as many pairs as the right wing has
                          Case{{}, {-1}, {}}}) {
        EXPECT_EQ(keyitem::InterleaveWings(c.right, c.left), c.order);
    }
}

TEST(KeyItemRules, QuickCollectionsClimbInPitchAndAPauseResetsIt) {
    float pitch = 1;
    // The first collection comes ten seconds after the last one, far too late to count as quick,
    // so it plays at the plain pitch.
    double last = 0, now = 10;
    auto first = keyitem::NextGoodCollectPitch(last, now, pitch);
    EXPECT_FLOAT_EQ(first.pitch, 1);
    EXPECT_FALSE(first.own_source);
    pitch = first.pitch;
    // Each gap of 0.3 seconds adds 0.1 to the pitch handed in. The sums are not exact in floating
    // point, hence the tolerance.
    for (float expected : {1.1f, 1.2f, 1.3f}) {
        last = now;
        now += 0.3;
        auto next = keyitem::NextGoodCollectPitch(last, now, pitch);
        EXPECT_NEAR(next.pitch, expected, 1e-5f);
        EXPECT_TRUE(next.own_source);
        pitch = next.pitch;
    }
    // A gap of 0.6 seconds is already a pause, so the limit lies somewhere between 0.3 and 0.6.
    auto after_pause = keyitem::NextGoodCollectPitch(now, now + 0.6, pitch);
    EXPECT_FLOAT_EQ(after_pause.pitch, 1);
    EXPECT_FALSE(after_pause.own_source);
}

TEST(KeyItemRules, PodiumAndEggTurnAtHalf) {
    EXPECT_TRUE(keyitem::PodiumWins(50));
    EXPECT_FALSE(keyitem::PodiumWins(49.9f));
    EXPECT_TRUE(keyitem::PodiumWins(100));
    using keyitem::HatchOutcome;
    struct Case {
        KeyItemID item;
        float percentage;
        HatchOutcome outcome;
    };
    // Exactly 50 is enough here too. The item decides only what a success gives: a bonus for the
    // money roll, a pet for the others listed.
    for (Case c : {Case{KeyItemID::alpaca_egg, 50, HatchOutcome::pet},
                   Case{KeyItemID::alpaca_egg, 49.9f, HatchOutcome::failed},
                   Case{KeyItemID::giraffe_egg, 100, HatchOutcome::pet},
                   Case{KeyItemID::money_roll, 80, HatchOutcome::bonus},
                   Case{KeyItemID::money_roll, 20, HatchOutcome::failed},
                   Case{KeyItemID::sunflower, 75, HatchOutcome::pet}}) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.item) << " at " << c.percentage);
        EXPECT_EQ(keyitem::Hatch(c.item, c.percentage), c.outcome);
    }
}

TEST(KeyItemRules, AHatchedPetIsRecordedOnce) {
    SaveData save;
    EXPECT_TRUE(keyitem::RecordHatchedPet(save, MountID::alpaca));
    EXPECT_FALSE(keyitem::RecordHatchedPet(save, MountID::alpaca));
    ASSERT_EQ(save.mountCollectionDatas.size(), 1u);
    EXPECT_EQ(save.mountCollectionDatas[0].mountDatas.size(), 1u);
    // A fresh pet wears nothing yet, and does not replace the look of the pet she rode last.
    EXPECT_TRUE(save.mountCollectionDatas[0].ACTIVE_MOUNT_DAT.mountPartIDs.empty());
    EXPECT_EQ(save.MOST_RECENT_mountData.mountID, MountID::none);
    // A pet dressed in a pet level is already hers.
    save.AddMountData(MountData(MountID::giraffe, {}, StandardColor::green), true);
    // The giraffe was never hatched, but an entry made by dressing it counts as owning it, so
    // nothing is recorded again.
    EXPECT_FALSE(keyitem::RecordHatchedPet(save, MountID::giraffe));
    // No pet is no entry: the collections stay at two, the alpaca and the giraffe.
    EXPECT_FALSE(keyitem::RecordHatchedPet(save, MountID::none));
    EXPECT_EQ(save.mountCollectionDatas.size(), 2u);
}

}  // namespace
}  // namespace lumette
