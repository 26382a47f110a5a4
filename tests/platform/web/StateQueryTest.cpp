/*
 * Builds a small world step by step and parses the JSON that StateJson returns after each change.
 * Parts that do not exist yet must be reported as null rather than left at a made-up value, and
 * the number passed in comes back as the frame. The coin count lives outside the world, so the
 * test sets it at the start and resets it at the end.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "apps/lumette-web/StateQuery.h"
#include "game/runners/LumetteCharacterControllerWidget.h"
#include "game/runners/RunCoins.h"
#include "game/ui/MoneyCountDisplayWidget.h"
#include "support/TestWorld.h"

namespace lumette {
namespace {

// Adds nothing to TestWorld; it only gives these tests a suite name of their own.
class WebStateQuery : public TestWorld {};

TEST_F(WebStateQuery, ReportsTheHeroinesTrackPositionAndTheCoins) {
    RunCoins::ResetLocal(7);
    auto before = nlohmann::json::parse(StateJson(world(), 3));
    EXPECT_EQ(before["frame"], 3);
    EXPECT_TRUE(before["heroine"].is_null());
    EXPECT_EQ(before["coins"], 7);

    auto* heroine = Make("Lumette")->AddComponent<LumetteCharacterControllerWidget>();
    Step();
    ASSERT_EQ(LumetteCharacterControllerWidget::instance.get(), heroine);
    // Written after the step, with no further step before the query, so no update can change the
    // values before they are read.
    heroine->pos_percentage = 0.25;
    heroine->calc_local_x = -0.5f;
    RunCoins::Add(5);
    auto state = nlohmann::json::parse(StateJson(world(), 4));
    EXPECT_DOUBLE_EQ(state["heroine"]["percent"].get<double>(), 0.25);
    EXPECT_FLOAT_EQ(state["heroine"]["lateral"].get<float>(), -0.5f);
    EXPECT_TRUE(state["heroine"]["moving"].is_boolean());
    // 7 from the reset plus the 5 just added.
    EXPECT_EQ(state["coins"], 12);
    EXPECT_TRUE(state["coinLabel"].is_null());  // no counter on screen yet
    EXPECT_EQ(state["video"]["playing"], false);
    publisher().ShowRewardedVideo("Beauty_Shield");
    auto watching = nlohmann::json::parse(StateJson(world(), 4));
    EXPECT_EQ(watching["video"]["playing"], true);
    EXPECT_EQ(watching["video"]["placement"], "Beauty_Shield");

    auto* counter = Make("Coins")->AddComponent<MoneyCountDisplayWidget>();
    counter->money_text_display = counter->gameObject()->AddComponent<TextLabel>();
    Step();
    counter->UpdateMoneyCount(12);
    EXPECT_EQ(nlohmann::json::parse(StateJson(world(), 5))["coinLabel"], counter->money_text_display->text);
    // Without this check the comparison above would also pass with both texts empty.
    EXPECT_FALSE(counter->money_text_display->text.empty());

    input().SetScreenSize(720, 1280);
    TouchDown(100, 200);
    auto touched = nlohmann::json::parse(StateJson(world(), 5));
    EXPECT_EQ(touched["input"]["screen"], nlohmann::json::array({720, 1280}));
    EXPECT_EQ(touched["input"]["touches"], 1);
    EXPECT_EQ(touched["input"]["held"], true);
    EXPECT_EQ(touched["input"]["position"], nlohmann::json::array({100.0, 200.0}));
    RunCoins::ResetLocal();
}

}  // namespace
}  // namespace lumette
