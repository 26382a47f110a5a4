/*
 * Drives the hub's shared widgets through time and checks what they show at chosen moments. The
 * tests open a widget with SetUp, advance the clock past one phase of its animation and then read
 * texts, alphas, fills and active flags, so the waits are tied to the widgets' timings. Several
 * tests set the same widget up again while it is busy or after it has closed, because leftovers
 * from the earlier use must not show through.
 */
#include <gtest/gtest.h>

#include "game/hub/HubFixture.h"
#include "game/monetisation/AdsManager.h"
#include "game/runners/LumetteCharacterControllerWidget.h"
#include "game/ui/ConversationWidget.h"
#include "game/ui/FocusUIWidget.h"
#include "game/ui/GenericIndicationWidget.h"
#include "game/ui/SkillLevelProgressWidget.h"
#include "game/ui/UiMotion.h"

namespace lumette {
namespace {

TEST(ConversationText, VisibleCharactersSkipTagsButCountSprites) {
    struct Case {
        std::string text;
        int visible;
        int prefixOf;
        std::string prefix;
    };
    // A tag costs nothing and a sprite counts as one character, as does the two-byte é. A prefix
    // keeps the tags it passes: zero characters of <b>x</b> still give <b>, and a colour cut short
    // stays open.
    for (const Case& c : {Case{"Hello", 5, 2, "He"}, Case{"<color=green>+1</color>", 2, 1, "<color=green>+"},
                          Case{"a<sprite=3>b", 3, 2, "a<sprite=3>"}, Case{"<b>x</b>", 1, 0, "<b>"},
                          Case{"caf\xc3\xa9!", 5, 4, "caf\xc3\xa9"}, Case{"", 0, 3, ""}}) {
        EXPECT_EQ(VisibleCharacterCount(c.text), c.visible) << c.text;
        EXPECT_EQ(VisiblePrefix(c.text, c.prefixOf), c.prefix) << c.text;
    }
    EXPECT_EQ(VisiblePrefix("Hello", 99), "Hello");
}

class Widgets : public HubTest {};

TEST_F(Widgets, ScaleToWithNoDurationEndsAtOnce) {
    GameObject* thing = Make("Thing");
    int done = 0;
    hub().ScaleTo(thing->transform(), Vec3(2), 0, [&] { ++done; });
    // With no duration the callback has run before ScaleTo returns, so no time is advanced first.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(thing->transform().localScale, Vec3(2));
    hub().ScaleTo(thing->transform(), Vec3(4), 0.5f, [&] { ++done; });
    Advance(0.25f);
    // Halfway from 2 to 4. The tolerance leaves room for time moving in whole frames.
    EXPECT_NEAR(thing->transform().localScale.x, 3, 0.1f);
    Advance(0.3f);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(thing->transform().localScale, Vec3(4));
}

TEST_F(Widgets, PopUpRestartsFromTheNewPlaceWithTheNewText) {
    auto* popup = hub().main_canvas->gameObject()->GetComponentInChildren<GenericIndicationWidget>(true);
    ASSERT_NE(popup, nullptr);
    popup->SetUp("first", Vec3(200, 400, 0), 1.0f, IndicationTheme::good);
    EXPECT_EQ(popup->background_image->color, popup->GetThemeMainColor(IndicationTheme::good));
    Advance(0.5f);
    // Remembers how far the first pop-up rose in half a second, as a yardstick for the second.
    Vec2 halfway = popup->my_rect_transform->ScreenPosition();
    EXPECT_GT(halfway.y, 400);
    popup->SetUp("second", Vec3(700, 1000, 0), 1.0f);
    Step();
    EXPECT_EQ(popup->main_text->text, "second");
    EXPECT_NEAR(popup->my_rect_transform->ScreenPosition().x, 700, 1);
    // One step after the restart it must have risen less than the first did in half a second. A
    // pop-up that kept its old elapsed time would already be higher.
    EXPECT_LT(popup->my_rect_transform->ScreenPosition().y, 1000 + (halfway.y - 400));
    Advance(1.5f);  // rise, shrink, hide
    EXPECT_FALSE(popup->gameObject()->activeSelf());

    popup->indication_themes.clear();
    // With no themes to look in, the colour falls back to fully transparent.
    EXPECT_EQ(popup->GetThemeMainColor(IndicationTheme::bad), Color(0, 0, 0, 0));
}

TEST_F(Widgets, RelationshipBarClampsItsLevelAndFillsThenLevelsUp) {
    SkillLevelProgressWidget& bar = *hub().skillLevelProgressWidget;
    // The expected values below index entries 0, 3 and 9 directly.
    ASSERT_EQ(bar.skillLevelDatas.size(), 10u);
    // Level 12 is past the ten entries and is held at index 9, just as -1 is held at 0 below.
    bar.SetUp(12, 0.2f, 0.6f);
    EXPECT_EQ(bar.shownLevel(), 9);
    EXPECT_EQ(bar.sub_title->text, bar.skillLevelDatas[9].name);
    EXPECT_EQ(bar.GetSkillLevelData(-1).name, bar.skillLevelDatas[0].name);
    Advance(1.2f);
    EXPECT_NEAR(bar.additional_image->fillAmount(), 0.6f, 1e-3f);

    // A fill that reaches 1.0 goes on to the next level: the title moves from entry 2 to entry 3
    // and the base bar starts over at a sliver of 0.01.
    bar.SetUp(2, 0.5f, 1.0f);
    Advance(2);  // filled, then the level-up turn shows the next level
    EXPECT_EQ(bar.sub_title->text, bar.skillLevelDatas[3].name);
    EXPECT_NEAR(bar.base_progress_image->fillAmount(), 0.01f, 1e-3f);

    bar.skillLevelDatas.clear();
    bar.SetUp(3, 0, 0.5f);  // no entries: nothing to index, nothing breaks
    EXPECT_EQ(bar.GetSkillLevelData(3).name, "");
}

TEST_F(Widgets, SpotlightFadesInNearItsTargetClosesPastItAndOpensAgain) {
    // The level scene's own heroine, idle.
    ASSERT_TRUE(LumetteCharacterControllerWidget::instance);
    // Switched off so that she stays where the test puts her.
    LumetteCharacterControllerWidget::instance->SetEnabled(false);
    GameObject* heroineGo = LumetteCharacterControllerWidget::instance->gameObject();
    GameObject* view = Make("View");
    view->transform().localPosition = Vec3(0, 3, -30);
    Camera* camera = view->AddComponent<Camera>();
    FocusUIWidget& focus = *hub().focusUIWidget;
    // The second round reuses the widget that the first one closed and deactivated, with the
    // target elsewhere, so SetUp has to bring it back from that state.
    for (float targetZ : {0.0f, 30.0f}) {
        SCOPED_TRACE(targetZ);
        GameObject* target = Make("Target");
        target->transform().localPosition = Vec3(0, 0, targetZ);
        heroineGo->transform().localPosition = Vec3(0, 0, targetZ - 20);
        focus.SetUp("Dodge it!", camera, target);
        Advance(0.5f);
        // Half a second is longer than the fade needs, so it is the distance of 20 that keeps the
        // spotlight dark, not a lack of time.
        EXPECT_FLOAT_EQ(focus.canvasGroup->alpha, 0);
        heroineGo->transform().localPosition.z = targetZ - 5;
        Advance(0.4f);
        EXPECT_FLOAT_EQ(focus.canvasGroup->alpha, 1);
        EXPECT_TRUE(focus.isOpen());
        // One unit past the target is enough to close it.
        heroineGo->transform().localPosition.z = targetZ + 1;
        Advance(0.4f);
        EXPECT_FALSE(focus.isOpen());
        EXPECT_FALSE(focus.gameObject()->activeSelf());
    }
}

class Conversation : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        Make("Ads")->AddComponent<AdsManager>();
        // Lets the new component start before its static instance is used.
        Step();
        AdsManager::instance->SetUp();
    }
    ConversationWidget& panel() { return *hub().main_conversationWidget; }
    // Asks for the whole chain of parents, so a button inside a hidden group counts as hidden.
    bool shown(const Component* c) const { return c->gameObject()->activeInHierarchy(); }
};

TEST_F(Conversation, SixtyCharactersTypeInAboutOnePointTwoSecondsThenTheAnswerFadesIn) {
    std::string words(60, 'a');
    int answered = 0;
    // Sixty characters in 1.2 seconds is 0.02 seconds each. After the opening, 1.1 seconds reach
    // about 55 of them and a further 0.15 pass the end.
    panel().SetUp(words, "portrait_boy", "Thanks!", [&] { ++answered; });
    ConversationWidget& c = panel();
    Advance(0.35f);  // the open animation
    EXPECT_TRUE(log.Contains("total_visible_chars:60"));
    Advance(1.1f);
    EXPECT_LT(c.main_chatBubbleUIWidget->main_text->text.size(), 60u);
    EXPECT_EQ(c.response_chatBubbleUIWidget->main_text->text, "");  // she answers once he has spoken
    Advance(0.15f);
    EXPECT_EQ(c.main_chatBubbleUIWidget->main_text->text, words);
    EXPECT_EQ(c.response_chatBubbleUIWidget->main_text->text, "Thanks!");
    EXPECT_LT(c.response_canvas_group->alpha, 1);
    Advance(0.3f);
    EXPECT_FLOAT_EQ(c.response_canvas_group->alpha, 1);
    c.response_button->Click();
    EXPECT_EQ(answered, 1);

    // Opened again mid-typing, only the new words type.
    c.SetUp(std::string(60, 'b'), "", "Ok", nullptr);
    // Past the opening but well short of the 1.2 seconds the words take, so typing is still under
    // way.
    Advance(0.6f);
    ASSERT_TRUE(c.isTyping());
    c.SetUp("second", "", "Ok", nullptr);
    Advance(1.5f);
    // Had the first typing kept running, its letters would have overwritten the new words.
    EXPECT_EQ(c.main_chatBubbleUIWidget->main_text->text, "second");
    c.CloseSystem();
    EXPECT_FALSE(c.response_button->IsInteractable());  // animating away, it takes no second answer
    Advance(0.5f);
    EXPECT_FALSE(c.gameObject()->activeSelf());
}

TEST_F(Conversation, VideoAnswerFailingLeavesBothAnswersAndPayingOffTakesThePlayersBubble) {
    int bonus = 0;
    // Waits long enough for the line to be typed and both answers to appear.
    auto open = [&] {
        panel().SetUp("You look great", "", "Thanks", "You too, darling!", nullptr, [&] { ++bonus; });
        Advance(2);
    };
    ConversationWidget& c = panel();
    // Set before the button is pressed, since it decides how that video ends.
    publisher().script.videoOutcome = VideoOutcome::ClosedEarly;
    open();
    EXPECT_TRUE(shown(c.response_instructions_text.get()));
    c.RVButtonClicked();
    EXPECT_TRUE(publisher().videoPlaying());
    Advance(5);
    // A video closed early pays nothing, but it must not take away either way of answering.
    EXPECT_EQ(bonus, 0);
    EXPECT_TRUE(shown(c.response_button.get()));
    EXPECT_TRUE(shown(c.rv_button.get()));

    publisher().script.videoOutcome = VideoOutcome::RewardedThenClosed;
    open();
    c.RVButtonClicked();
    Advance(5);
    EXPECT_EQ(bonus, 1);
    EXPECT_EQ(c.response_chatBubbleUIWidget->main_text->text, "You too, darling!");
    EXPECT_FALSE(shown(c.response_button.get()));
    EXPECT_FALSE(shown(c.rv_button.get()));
    EXPECT_FALSE(shown(c.response_instructions_text.get()));

    // No video words, or a plain conversation after a video one: no video button, no instructions.
    c.SetUp("Hi", "", "Hi", "", nullptr, nullptr);
    Advance(1);
    EXPECT_FALSE(shown(c.rv_button.get()));
    EXPECT_FALSE(shown(c.response_instructions_text.get()));
    open();
    // The shorter SetUp has no video words at all, so it must clear what the video conversation
    // just shown left behind.
    c.SetUp("Bye", "", "Bye", nullptr);
    Advance(1);
    EXPECT_FALSE(shown(c.rv_button.get()));
    // The video button follows availability while it is offered.
    open();
    publisher().script.videoAvailable = false;
    // Nothing is set up again here: the open panel has to notice the change by itself.
    Advance(1.1f);
    EXPECT_FALSE(c.rv_button->interactable());
}

}  // namespace
}  // namespace lumette
