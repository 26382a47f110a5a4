/*
 * Checks the arithmetic and decisions of the contest on plain values, with no scene, fixture or
 * state shared between tests. The cases follow the order in which a contest uses the rules:
 * changed proportions become wrong entries, the counts become a percentage, the two runners'
 * entries are paired, and each side of a pair gets a sticker verdict. After that come the win, the
 * re-score of a ruined outfit, the displayed texts and the buttons shown. Most tests are tables,
 * so a new edge case is usually one more row.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/scenario/ContestRules.h"
#include "game/scenario/ScenarioLinks.h"

namespace lumette {
namespace {

using namespace contest;

TEST(ContestRules, ProportionBoundsAreInclusive) {
    struct Case {
        float scale;
        bool isDefault;
    };
    for (Case c : {Case{0.95f, true}, Case{1.05f, true}, Case{1.f, true}, Case{0.949f, false},
                   Case{1.051f, false}, Case{0.f, false}, Case{2.f, false}})
        EXPECT_EQ(IsDefaultScale(c.scale), c.isDefault) << c.scale;

    // The neck is measured against its own default, so the tolerance grows with it: for a default
    // of 2 the bounds are 1.9 and 2.1, which a fixed margin of 0.05 would reject. For a default of
    // 0 both bounds fall on 0, so 0.01 already counts as changed.
    struct NeckCase {
        float neck, def;
        bool isDefault;
    };
    for (NeckCase c : {NeckCase{0.95f, 1, true}, NeckCase{1.05f, 1, true}, NeckCase{0.949f, 1, false},
                       NeckCase{1.051f, 1, false}, NeckCase{1.9f, 2, true}, NeckCase{2.1f, 2, true},
                       NeckCase{2.11f, 2, false}, NeckCase{0, 0, true}, NeckCase{0.01f, 0, false}})
        EXPECT_EQ(IsDefaultNeck(c.neck, c.def), c.isDefault) << c.neck << " of " << c.def;
}

TEST(ContestRules, EveryChangedProportionIsOneWrongEntry) {
    // Values that differ from 1 but stay inside the tolerance add nothing to the total, so they
    // can't lower a score.
    auto untouched = ModificationMatch({{"Head", 1.02f}, {"Arm", 0.96f}}, 1.04f, 1.f);
    EXPECT_EQ(untouched.total_non_default_checked_amount, 0);
    EXPECT_TRUE(untouched.judge_parts_list.empty());

    // Arm is at its default and drops out. Head and Hand keep their given order, and the neck, 1.3
    // against a default of 1, is added after them.
    auto changed = ModificationMatch({{"Head", 1.5f}, {"Arm", 1.f}, {"Hand", 0.5f}}, 1.3f, 1.f);
    EXPECT_EQ(changed.correct_count, 0);
    EXPECT_EQ(changed.wrong_count, 3);
    EXPECT_EQ(changed.total_non_default_checked_amount, 3);
    ASSERT_EQ(changed.judge_parts_list.size(), 3u);
    EXPECT_EQ(changed.judge_parts_list[0].part_name, "Head");
    EXPECT_EQ(changed.judge_parts_list[1].part_name, "Hand");
    EXPECT_EQ(changed.judge_parts_list[2].part_name, "Neck");
    for (const auto& e : changed.judge_parts_list) EXPECT_FALSE(e.correct);
}

TEST(ContestRules, ScoreFormula) {
    PercentageMatchData none;
    // The arguments are correct, wrong and total compared, then the entries, which the formula
    // doesn't need here.
    PercentageMatchData threeOfFour(3, 1, 4, {});
    PercentageMatchData oneChange(0, 1, 1, {});
    struct Case {
        PercentageMatchData b, m;
        std::optional<float> forced;
        float extra;
        float expected;
    };
    // The score is the correct count over both totals, times 100, plus the extra. Three of four
    // give 75; one changed proportion makes it 3 of 5, so 60, and an extra of 15 lifts that to 75.
    // A forced 200 replaces the 60 but still takes the extra, giving 205, so nothing caps the
    // result at 100.
    for (const Case& c :
         {Case{threeOfFour, none, std::nullopt, 0, 75}, Case{threeOfFour, oneChange, std::nullopt, 0, 60},
          Case{threeOfFour, oneChange, std::nullopt, 15, 75},
          Case{none, none, std::nullopt, 0, 0},  // nothing compared: 0, not 0 ÷ 0
          Case{none, none, std::nullopt, 10, 10}, Case{threeOfFour, oneChange, 200.f, 5, 205}}) {
        float got = SuccessPercentage(c.b, c.m, c.forced, c.extra);
        EXPECT_FALSE(std::isnan(got));
        EXPECT_FLOAT_EQ(got, c.expected);
    }
}

// Keeps the order of the list, which matters because pairing works back from the heroine's last
// entry.
std::vector<JudgePartData> Entries(std::initializer_list<std::pair<const char*, bool>> list) {
    std::vector<JudgePartData> out;
    for (auto& [name, correct] : list) out.emplace_back(name, correct);
    return out;
}

// Writes each pair as (heroine,bot), with a dash for an absent side, so one string comparison
// checks the pairs and their order together.
std::string Describe(const std::vector<JudgePartPairData>& pairs) {
    std::string s;
    for (const auto& p : pairs) {
        s += "(" + (p.player_judge_data ? p.player_judge_data->part_name : std::string("-")) + "," +
             (p.bot_judge_data ? p.bot_judge_data->part_name : std::string("-")) + ")";
    }
    return s;
}

TEST(ContestRules, PairingTable) {
    struct Case {
        std::vector<JudgePartData> player, bot;
        std::string pairs;
        size_t playerLeft, botLeft;
    };
    const Case cases[] = {
        // Matches from the heroine's last entry back; then the bot's leftovers, then the heroine's.
        {Entries({{"Hair", true}, {"Skirt", false}, {"Neck", false}}),
         Entries({{"Skirt", true}, {"Skin", false}, {"Hair", false}}),
         "(Skirt,Skirt)(Hair,Hair)(-,Skin)(Neck,-)", 1, 1},
        {Entries({{"Hair", true}}), Entries({}), "(Hair,-)", 1, 0},
        {Entries({}), Entries({{"Hat", true}, {"Skin", true}}), "(-,Hat)(-,Skin)", 0, 2},
        // An entry already paired is never paired again.
        {Entries({{"Hair", true}}), Entries({{"Hair", false}, {"Hair", true}}), "(Hair,Hair)(-,Hair)", 0, 1},
        {Entries({{"Neck", false}, {"Neck", false}}), Entries({{"Neck", false}}), "(Neck,Neck)(Neck,-)", 1,
         0},
    };
    // Each case is copied because pairing takes matched entries out of the lists it is given, and
    // the table is const. Leftovers are reported as one-sided pairs yet stay in their list: in the
    // first row Neck and Skin remain, one on each side.
    for (Case c : cases) {
        auto pairs = GetFinalJudgeList(c.player, c.bot);
        EXPECT_EQ(Describe(pairs), c.pairs);
        EXPECT_EQ(c.player.size(), c.playerLeft);
        EXPECT_EQ(c.bot.size(), c.botLeft);
    }
    // The pairs keep each side's own verdict.
    auto player = Entries({{"Hair", true}});
    auto bot = Entries({{"Hair", false}});
    auto pairs = GetFinalJudgeList(player, bot);
    ASSERT_EQ(pairs.size(), 1u);
    // Pairing goes by part name alone, so a right Hair and a wrong Hair still meet.
    EXPECT_TRUE(pairs[0].player_judge_data->correct);
    EXPECT_FALSE(pairs[0].bot_judge_data->correct);
}

TEST(ContestRules, StickerVerdictTable) {
    std::optional<JudgePartData> none;
    JudgePartData right("Hair", true), wrong("Hair", false), unnamed("", true);
    struct Case {
        bool isPlayer;
        std::optional<JudgePartData> mine, opponent;
        bool force;
        bool correct, sound, hidden;
        const char* name;
    };
    // A side with its own entry shows that entry's verdict. Without one it takes the opposite of
    // the opponent's: if the opponent is right, a red sticker is shown with sound; if the opponent
    // is wrong, the sticker counts as correct but stays hidden and silent. The name then comes
    // from the opponent. Force overrides the verdict by side.
    const Case cases[] = {
        {true, right, wrong, false, true, true, false, "Hair"},
        {true, wrong, right, false, false, true, false, "Hair"},
        {true, none, right, false, false, true, false, "Hair"},     // only the bot has it, and right
        {true, none, wrong, false, true, false, true, "Hair"},      // only the bot has it, and wrong
        {false, unnamed, wrong, false, true, false, true, "Hair"},  // an empty name counts as absent
        {true, wrong, right, true, true, true, false, "Hair"},      // forced: the heroine is right
        {false, right, wrong, true, false, true, false, "Hair"},    // forced: the bot is wrong
    };
    for (const Case& c : cases) {
        auto v = DecideSticker(c.isPlayer, c.mine, c.opponent, c.force);
        EXPECT_EQ(v.correct, c.correct);
        EXPECT_EQ(v.sound_due, c.sound);
        EXPECT_EQ(v.hidden, c.hidden);
        EXPECT_EQ(v.name, c.name);
    }
}

TEST(ContestRules, TieLosesAndRuinedScoresAreClamped) {
    // The comparison is strict, so equal scores go to the bot.
    EXPECT_FALSE(PlayerWins(50, 50));
    EXPECT_FALSE(PlayerWins(49.9f, 50));
    EXPECT_TRUE(PlayerWins(50.1f, 50));
    struct Case {
        float player, bot, newPlayer, newBot;
    };
    // The re-score moves 20 points from the bot to the heroine, then holds both within 0 and 200.
    // So 190 and 15 become 210 and -5, cut to 200 and 0, while 50 and 60 become 70 and 40 uncut.
    for (Case c : {Case{190, 15, 200, 0}, Case{50, 60, 70, 40}, Case{-30, 230, 0, 200}}) {
        Scores s = RuinedScores(c.player, c.bot);
        EXPECT_FLOAT_EQ(s.player, c.newPlayer);
        EXPECT_FLOAT_EQ(s.bot, c.newBot);
    }
}

TEST(ContestRules, DisplayedValuesAreDefinedForEveryInput) {
    // The fraction is cut off, not rounded, so 100% appears just when it is reached. Scores above
    // 100 are shown as they are, and a NaN shows as 0%.
    EXPECT_EQ(PercentText(99.9f), "99%");
    EXPECT_EQ(PercentText(200), "200%");
    EXPECT_EQ(PercentText(std::nanf("")), "0%");
    // Two pairs make four stickers, one for each side, so three landed are 0.75. With no pairs the
    // progress is complete at once instead of dividing by zero.
    EXPECT_FLOAT_EQ(JudgeProgress(3, 2), 0.75f);
    EXPECT_FLOAT_EQ(JudgeProgress(0, 0), 1.f);
    std::vector<std::string> names{"Mia", "Zoe", "Lily"};
    // The level number wraps around the list: 4 mod 3 is 1, Zoe. A negative number must wrap from
    // the end, where a plain C++ remainder would give a negative index. An empty list gives an
    // empty name.
    EXPECT_EQ(RivalName(names, 4), "Zoe");
    EXPECT_EQ(RivalName(names, -1), "Lily");
    EXPECT_EQ(RivalName({}, 3), "");
}

TEST(ContestRules, RetryStaysHiddenWhileAWonContestHandsOver) {
    // The first argument stands for the judging, the second for a won contest. The third, off by
    // default, brings the top retry back once the contest is lost.
    LevelUIState during = ExtraUIState(true, false);
    EXPECT_FALSE(during.retry_shown);
    EXPECT_FALSE(during.retry_top_shown);  // no restart while the judges are at work
    EXPECT_TRUE(ExtraUIState(true, false, true).retry_top_shown);
    EXPECT_TRUE(during.money_hidden);
    LevelUIState won = ExtraUIState(false, true);
    EXPECT_TRUE(won.level_number_shown);
    EXPECT_FALSE(won.retry_shown);
    EXPECT_FALSE(won.retry_top_shown);
    EXPECT_TRUE(ExtraUIState(false, false).retry_shown);
}

}  // namespace
}  // namespace lumette
