#include <gtest/gtest.h>

#include "game/track/GateRules.h"

namespace lumette {
namespace {

TEST(GateRules, AutomaticColourByTypeAndProcess) {
    struct Case {
        GateType type;
        GateProcess process;
        bool buildHasIt;
        std::optional<GateColor> expected;
    } cases[] = {
        {GateType::BODY_PART_SELECT, GateProcess::add, true, GateColor::green},
        {GateType::BODY_PART_SELECT, GateProcess::add, false, GateColor::red},
        {GateType::skin, GateProcess::add, true, GateColor::green},
        {GateType::torso_select, GateProcess::add, false, GateColor::red},
        {GateType::MONEY, GateProcess::add, false, GateColor::green},
        {GateType::MONEY, GateProcess::multiply, false, GateColor::green},
        {GateType::MONEY, GateProcess::subtract, true, GateColor::red},
        {GateType::key_item, GateProcess::divide, true, GateColor::red},
        {GateType::mount, GateProcess::add, true, std::nullopt},
        {GateType::MOUNT_PART_SELECT, GateProcess::add, false, GateColor::blue},
        {GateType::neck, GateProcess::add, true, GateColor::red},
        {GateType::WATER, GateProcess::none, true, GateColor::red},
    };
    for (auto& c : cases) {
        EXPECT_EQ(AutoGateColor(c.type, c.process, c.buildHasIt), c.expected)
            << EnumName(c.type) << " " << EnumName(c.process);
    }
    EXPECT_TRUE(IsGoodGateColor(GateColor::blue));
    EXPECT_TRUE(IsGoodGateColor(GateColor::green));
    EXPECT_FALSE(IsGoodGateColor(GateColor::red));
    EXPECT_FALSE(IsGoodGateColor(GateColor::gold));
    EXPECT_EQ(GateFrameColor(GateColor::gold), Color(254 / 255.f, 194 / 255.f, 25 / 255.f, 1));
}

TEST(GateRules, AmountTextByProcess) {
    struct Case {
        GateProcess process;
        float amount;
        std::optional<std::string> expected;
    } cases[] = {
        {GateProcess::add, 0.5f, "+50"},      {GateProcess::add, 1.25f, "+125"},
        {GateProcess::multiply, 2, "x2"},     {GateProcess::multiply, 1.5f, "x1.5"},
        {GateProcess::subtract, 0.2f, "-20"}, {GateProcess::divide, 2, "<sprite=1>2"},
        {GateProcess::set, 3, std::nullopt},  {GateProcess::none, 3, std::nullopt},
    };
    for (auto& c : cases) EXPECT_EQ(GateAmountText(c.process, c.amount), c.expected) << EnumName(c.process);
    // The shown amount stays the authored one; the hidden one is what applies.
    EXPECT_EQ(GateAppliedAmount(0.5f, true, 2), 2);
    EXPECT_EQ(GateAppliedAmount(0.5f, false, 2), 0.5f);
}

TEST(GateRules, PanelVisibilityByDisplayMode) {
    using V = GatePanelVisibility;
    EXPECT_EQ(GateVisibility(GateDisplayMode::normal, false, GateType::head), (V{true, true, true, true}));
    EXPECT_EQ(GateVisibility(GateDisplayMode::normal, true, GateType::head), (V{false, false, false, true}));
    EXPECT_EQ(GateVisibility(GateDisplayMode::main_image_and_title_bar_with_text, false, GateType::head),
              (V{true, true, false, true}));
    EXPECT_EQ(GateVisibility(GateDisplayMode::main_image_and_main_text_only, false, GateType::head),
              (V{false, false, true, true}));
    EXPECT_EQ(GateVisibility(GateDisplayMode::main_text_only, false, GateType::head),
              (V{false, false, true, false}));
    EXPECT_EQ(GateVisibility(GateDisplayMode::none, false, GateType::head), (V{false, false, false, false}));
    EXPECT_EQ(GateVisibility(GateDisplayMode::normal, false, GateType::skin), (V{true, true, false, true}));
}

TEST(GateRules, QuillomarAndKeyItemRewards) {
    auto plus = QuillomarGateReward(GateType::MONEY, GateProcess::add, 20, true, true, 0);
    ASSERT_TRUE(plus);
    EXPECT_EQ(plus->text, "<color=green>+20 <SPRITE=0>");
    EXPECT_EQ(plus->coins, 20);
    auto minus = QuillomarGateReward(GateType::MONEY, GateProcess::subtract, 50, false, false, 80);
    ASSERT_TRUE(minus);
    EXPECT_EQ(minus->text, "<color=red>-50 <SPRITE=0>");
    EXPECT_EQ(minus->coins, -50);
    EXPECT_EQ(QuillomarGateReward(GateType::MONEY, GateProcess::add, 7.9f, true, true, 0)->coins, 7);
    auto bonus = QuillomarGateReward(GateType::BODY_PART_SELECT, GateProcess::add, 1, true, true, 0);
    ASSERT_TRUE(bonus);
    EXPECT_EQ(bonus->coins, 10);
    EXPECT_FALSE(QuillomarGateReward(GateType::BODY_PART_SELECT, GateProcess::add, 1, true, false, 0));
    EXPECT_FALSE(QuillomarGateReward(GateType::BODY_PART_SELECT, GateProcess::add, 1, false, true, 0));

    EXPECT_FALSE(KeyItemGateReward(GateType::MONEY, GateProcess::subtract, 20, false, "-2000", 0));
    EXPECT_EQ(KeyItemGateReward(GateType::MONEY, GateProcess::add, 20, true, "+2000", 0)->coins, 20);
    EXPECT_EQ(KeyItemGateReward(GateType::MONEY, GateProcess::multiply, 2, true, "x2", 35)->coins, 35);
    auto text = KeyItemGateReward(GateType::neck, GateProcess::add, 1, true, "+100", 0);
    EXPECT_EQ(text->text, "<color=green>+100");
    EXPECT_EQ(text->coins, 0);
}

// A "x2" or a divide scales the coins gathered in this run, not a flat two coins.
TEST(GateRules, CoinGatesMultiplyAndDivideTheRunsCoins) {
    struct Case {
        GateProcess process;
        float amount;
        int runCoins, expected;
    };
    const Case cases[] = {
        {GateProcess::multiply, 2, 37, 37},  {GateProcess::multiply, 3, 10, 20},
        {GateProcess::multiply, 1.5f, 5, 2}, {GateProcess::multiply, 0.5f, 9, -5},
        {GateProcess::multiply, 2, 0, 0},    {GateProcess::multiply, 0, 40, 0},
        {GateProcess::multiply, 2, -12, 0},  {GateProcess::divide, 2, 37, -19},
        {GateProcess::divide, 4, 3, -3},     {GateProcess::divide, 0, 40, 0},
        {GateProcess::divide, -2, 40, 0},    {GateProcess::add, 15, 100, 15},
        {GateProcess::subtract, 10, 3, -10}, {GateProcess::multiply, 1e9f, 1000, 100000000},  // bounded
    };
    for (const Case& c : cases)
        EXPECT_EQ(CoinGateDelta(c.process, c.amount, c.runCoins), c.expected)
            << static_cast<int>(c.process) << " " << c.amount << " on " << c.runCoins;

    auto doubled = QuillomarGateReward(GateType::MONEY, GateProcess::multiply, 2, true, true, 24);
    EXPECT_EQ(doubled->text, "<color=green>+24 <SPRITE=0>");
    EXPECT_EQ(doubled->coins, 24);
    auto halved = QuillomarGateReward(GateType::MONEY, GateProcess::divide, 2, false, true, 24);
    EXPECT_EQ(halved->text, "<color=red>-12 <SPRITE=0>");
    EXPECT_EQ(halved->coins, -12);
}

TEST(GateRules, CoinsNeverGoBelowZero) {
    struct Case {
        int current, delta, expected;
    } cases[] = {{100, -20, -20}, {10, -50, -10}, {0, -5, 0}, {0, 5, 5}, {-3, -5, 0}, {7, 0, 0}};
    for (auto& c : cases)
        EXPECT_EQ(SafeCoinDelta(c.current, c.delta), c.expected) << c.current << " " << c.delta;
}

TEST(GateRules, RowListsNeverIndexOutOfRange) {
    std::vector<int> full{1, 2, 3}, shorter{1, 2}, tiny{};
    EXPECT_EQ(RowPickShifted(full, 2, 3), 3);
    // One shorter: the list starts at the second gate.
    EXPECT_EQ(RowPickShifted(shorter, 0, 3), std::nullopt);
    EXPECT_EQ(RowPickShifted(shorter, 1, 3), 1);
    EXPECT_EQ(RowPickShifted(shorter, 2, 3), 2);
    EXPECT_EQ(RowPickShifted(tiny, 0, 1), std::nullopt);
    EXPECT_EQ(RowPickShifted(tiny, 2, 3), std::nullopt);
    EXPECT_EQ(RowPick(shorter, 5), std::nullopt);
}

}  // namespace
}  // namespace lumette
