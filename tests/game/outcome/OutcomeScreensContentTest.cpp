#include "OutcomeFixture.h"
#include "game/hub/AssetsManager.h"
#include "game/outcome/LevelContinueWidget.h"
#include "game/outcome/LevelFailManager.h"

namespace lumette {
namespace {

// The authored screens are wired: every part the code reaches is there, and the won-level screen runs
// from a win to the next-level button on its own content.
TEST_F(OutcomeTest, AuthoredScreensAreWiredAndPlayThrough) {
    Ads();
    ASSERT_NE(world().content().InstantiateTemplate("outcome/level_failed"), nullptr);
    ASSERT_NE(world().content().InstantiateTemplate("outcome/level_continue"), nullptr);
    ASSERT_NE(world().content().InstantiateTemplate("outcome/level_complete"), nullptr);
    Step();
    auto* failed = LevelFailManager::instance.get();
    ASSERT_TRUE(failed && failed->my_canvas && failed->ruin_opponents_outfit_button);
    auto* cont = LevelContinueWidget::instance.get();
    ASSERT_TRUE(cont && cont->screen && cont->revive_rv_button && cont->skip_rv_button &&
                cont->no_thanks_button);
    EXPECT_FALSE(cont->screen->activeSelf());

    auto* screen = LevelCompleteManager::instance.get();
    ASSERT_NE(screen, nullptr);
    for (auto* dial :
         {screen->dynamicCoinMultiplierWidget.get(), screen->BONUS_dynamicCoinMultiplierWidget.get()}) {
        ASSERT_NE(dial, nullptr);
        ASSERT_EQ(dial->multiplierSectionWidgets.size(), 5u);
        EXPECT_TRUE(dial->claim_multiply_rv_button && dial->claim_multiply_rv_button->main_text);
        EXPECT_FLOAT_EQ(dial->multiplierSectionWidgets.back()->max_angle, 175);
        // UI rectangles do not turn: the needle the player sees is its marks, which must follow the angle.
        ASSERT_GE(dial->needle_marks.size(), 2u);
        ASSERT_TRUE(dial->needle_marks.front() && dial->needle_marks.back());
        for (auto [angle, tip] :
             {std::pair{0.f, Vec2(-1, 0)}, {-90.f, Vec2(0, 1)}, {-175.f, Vec2(0.996f, 0.087f)}}) {
            dial->StopNeedleAt(angle);
            Vec2 seen = dial->needle_marks.back()->anchoredPosition;
            EXPECT_NEAR(seen.x, tip.x * dial->needle_length, 1) << angle;
            EXPECT_NEAR(seen.y, tip.y * dial->needle_length, 1) << angle;
            EXPECT_EQ(dial->needle_marks.front()->anchoredPosition, Vec2(0, 0));
        }
    }
    ASSERT_TRUE(screen->coinParticleSystem && screen->bonusLevelOfferUIWidget && screen->next_level_button);

    screen->SetUp(0.9f);
    // The needle sweeps on its own, and what the player sees of it goes along.
    auto* dial = screen->dynamicCoinMultiplierWidget.get();
    Advance(0.5f);
    float angle = dial->needleAngle();
    Vec2 tip = dial->needle_marks.back()->anchoredPosition;
    Advance(0.3f);
    EXPECT_NE(dial->needleAngle(), angle);
    EXPECT_NE(dial->needle_marks.back()->anchoredPosition, tip);
    Advance(0.5f);
    ASSERT_TRUE(screen->normal_reward_button->gameObject()->activeInHierarchy());
    EXPECT_EQ(screen->normal_reward_text->text, "$100");
    // 0.9 earns two stars: the panel lights two and greys the third.
    ASSERT_EQ(screen->star_images.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(screen->star_images[i]);
        EXPECT_EQ(screen->star_images[i]->color, i < 2 ? screen->lit_star_color : screen->unlit_star_color)
            << i;
    }
    EXPECT_TRUE(screen->normal_reward_button->Click());
    Settle();
    EXPECT_EQ(save().coin_count, 200);
    CoinParticleSystem* flight = screen->coinParticleSystem.get();
    EXPECT_GE(flight->poolSize(), 20u);
    // The coins are canvas elements: they are moved by their rectangles, and all ended on the counter.
    Vec2 target = flight->target->GetComponent<RectTransform>()->anchoredPosition;
    int landed = 0;
    for (GameObject* child : flight->coins_holder->children())
        if (child->name.rfind("CoinOriginal", 0) == 0 && child != flight->coin_template.get()) {
            EXPECT_EQ(child->GetComponent<RectTransform>()->anchoredPosition, target);
            ++landed;
        }
    EXPECT_EQ(landed, static_cast<int>(flight->poolSize()));
    EXPECT_TRUE(screen->next_level_button->gameObject()->activeInHierarchy());
}

// A new relationship level on the won-level chain: the scene's bar shows the step, then the boyfriend's
// reaction opens in the scene's conversation, and its answer moves the chain on to the next button.
TEST_F(OutcomeTest, NewRelationshipLevelPlaysOnTheScenesBarAndConversation) {
    Ads();
    publisher().script.videoAvailable = false;
    ASSERT_NE(world().content().InstantiateTemplate("hub/level_hub"), nullptr);
    ASSERT_NE(world().content().InstantiateTemplate("outcome/level_complete"), nullptr);
    save().personal_progress_overall_level = 0;
    save().personal_progress_exp_progress = 0.7f;  // level 1 adds 0.35: a new level
    Step();
    auto* hub = AssetsManager::MyAssets.get();
    auto* screen = LevelCompleteManager::instance.get();
    ASSERT_TRUE(hub && screen && hub->skillLevelProgressWidget && hub->main_conversationWidget);
    screen->SetUp(1.0f);
    Advance(0.2f);
    ASSERT_TRUE(screen->NOAdsAvailableNormalCollectButton->Click());
    Advance(3);
    EXPECT_EQ(screen->trackState(), 1);
    EXPECT_TRUE(hub->skillLevelProgressWidget->gameObject()->activeInHierarchy());
    EXPECT_EQ(Reread().personal_progress_overall_level, 1);  // on disk before the wait
    Advance(3);
    ConversationWidget* talk = hub->main_conversationWidget.get();
    ASSERT_TRUE(talk->gameObject()->activeInHierarchy());
    EXPECT_EQ(talk->words(), hub->skillLevelProgressWidget->GetSkillLevelData(1).reaction_words);
    EXPECT_FALSE(hub->skillLevelProgressWidget->gameObject()->activeInHierarchy());
    Advance(5);  // the words type out, the answer fades in
    ASSERT_TRUE(talk->response_button->Click());
    Advance(1);
    EXPECT_EQ(screen->trackState(), 4);
    EXPECT_TRUE(screen->next_level_button->gameObject()->activeInHierarchy());
}

}  // namespace
}  // namespace lumette
