// The authored staging: every reference the contest, the reveal and the chest room follow resolves.
#include "game/outcome/LevelCompleteTrigger.h"
#include "game/rewards/ChestRewardsSystemWidget.h"
#include "game/rewards/ObjectRevealProgressionUIWidget.h"
#include "game/rewards/RewardItemsDataSet_SO.h"
#include "game/scenario/JudgePodiumLevelCompleteScenario.h"
#include "support/TestWorld.h"

namespace lumette {
namespace {

class ContestContentTest : public TestWorld {};

TEST_F(ContestContentTest, FinishHandsOverToAFullyWiredContest) {
    // The template is built from the authored content rather than put together by hand, so a
    // reference left empty in the content fails here.
    GameObject* finish = world().content().InstantiateTemplate("finish_line");
    ASSERT_NE(finish, nullptr);
    auto* trigger = finish->GetComponentInChildren<LevelCompleteTrigger>(true);
    auto* contest = finish->GetComponentInChildren<JudgePodiumLevelCompleteScenario>(true);
    ASSERT_NE(trigger, nullptr);
    ASSERT_NE(contest, nullptr);
    // The trigger keeps its scenario under a more general type, hence the cast. Comparing with the
    // contest found in the same template proves that crossing this line starts this very contest,
    // not just that some scenario is set.
    EXPECT_EQ(dynamic_cast<JudgePodiumLevelCompleteScenario*>(trigger->levelCompleteScenario.get()), contest);
    ASSERT_EQ(contest->character_judge_standing_points.size(), 2u);
    for (auto& spot : contest->character_judge_standing_points) EXPECT_TRUE(spot);
    EXPECT_TRUE(contest->podium_tip && contest->frame_character_vcam &&
                contest->frame_character_target_group && contest->confetti_shower_effect &&
                contest->boyfriendCharacterStructureWidget);
    EXPECT_FALSE(contest->boyfriendCharacterStructureWidget->boyfriendVisualWidgets.empty());
    JudgePanelWidget* panel = contest->judgePanel.get();
    ASSERT_NE(panel, nullptr);
    // The count is asserted before the loop asks for displays 0 and 1. In the contest, display 0
    // carries the heroine's score and display 1 the bot's.
    ASSERT_EQ(panel->judgePerformanceDisplayWidgets.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        auto* d = panel->Display(i);
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->panel_image && d->name_text && d->percentage_text && d->below_point &&
                    d->shine_animator);
    }
    // The template for flying stickers needs less than a score display does: just the panel that
    // takes the verdict's colour and the text. Its other references may stay empty here.
    ASSERT_TRUE(panel->judgement_sticker_template);
    EXPECT_TRUE(panel->judgement_sticker_template->panel_image &&
                panel->judgement_sticker_template->percentage_text);
    EXPECT_TRUE(panel->judge_performance_panel && panel->failed_text);
}

TEST_F(ContestContentTest, RewardScreensAndTheRewardSetResolve) {
    GameObject* reveal = world().content().InstantiateTemplate("contest/reveal_screen");
    // A missing template and a missing component both end as null, so the one assert below covers
    // either without a crash on the way.
    auto* r = reveal ? reveal->GetComponent<ObjectRevealProgressionUIWidget>() : nullptr;
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->percentage_reveal_text && r->object_hidden_image && r->object_reveal_image &&
                r->ok_button && r->get_button && r->ok_for_progress_boost && r->no_thanks_button &&
                r->model_holder && r->boyfriendCharacterStructureWidget && r->alpaca_mount &&
                r->character_animator);
    for (auto* rv : {r->progress_boost_rv_button.get(), r->claim_unlocked_rv_button.get()}) {
        // A null button has to stop the test here, because the next line reads through it.
        ASSERT_NE(rv, nullptr);
        EXPECT_TRUE(rv->my_button);
    }

    GameObject* roomGo = world().content().InstantiateTemplate("contest/chest_room");
    auto* room = roomGo ? roomGo->GetComponent<ChestRewardsSystemWidget>() : nullptr;
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(ChestRewardsSystemWidget::instance.get(), room);  // published while the room is hidden
    EXPECT_FALSE(room->room_panel->activeSelf());
    // The chest count is fixed at nine; adding or removing a chest in the content means changing
    // this number too.
    ASSERT_EQ(room->chest_buttons.size(), 9u);
    for (auto& chest : room->chest_buttons) {
        ASSERT_TRUE(chest);
        EXPECT_TRUE(chest->my_button && chest->main_text && chest->chest_holder);
    }
    ASSERT_TRUE(room->get_more_keys_rv_button && room->get_more_keys_rv_button->my_button);
    EXPECT_TRUE(room->no_thanks_button && room->chest_key_count_text);

    auto set = world().content().Load<RewardItemsDataSet_SO>("rewards/reward_items");
    ASSERT_TRUE(set);
    // A lower bound, so rewards can be added to the set without touching the test.
    EXPECT_GE(set->rewards.size(), 3u);
    for (auto& reward : set->rewards) {
        ASSERT_TRUE(reward);
        EXPECT_NE(reward->itemID(), ItemID::none);
        // Three steps of 0.34 add up to 1.02, just past a whole, while two give 0.68. With 0.33
        // three steps would stop at 0.99, short of a whole.
        EXPECT_FLOAT_EQ(reward->unlock_percentage_increment_per_level, 0.34f);
    }
}

}  // namespace
}  // namespace lumette
