/*
 * Exercises three ways of offering a rewarded video: a timed offer panel, a bonus-level offer and
 * a pick-up on the track. The tests build their widgets in code, change the publisher script for
 * availability or outcome, then move time forward with Advance. An availability change is followed
 * by a wait of just over a second, because the widgets learn of it from a periodic report. The
 * checks centre on paying at most once and on the state left after a skip, a failed video or a
 * timeout.
 */
#include <algorithm>

#include "OutcomeFixture.h"
#include "game/character/CharacterStructureWidget.h"
#include "game/offers/BonusLevelOfferUIWidget.h"
#include "game/offers/RVCollecableItemWidget.h"
#include "game/offers/RVOfferWidget.h"
#include "game/runners/LumetteCharacterControllerWidget.h"
#include "game/track/RunFeedback.h"

namespace lumette {
namespace {

class Offers : public OutcomeTest {
protected:
    // Ads() comes first so the manager exists before the offer is built. The closing Step() runs
    // with button, ring and details group already wired; calling SetUp on the offer is left to the
    // test.
    RVOfferWidget* Panel() {
        Ads();
        GameObject* go = Make("Offer");
        auto* offer = go->AddComponent<RVOfferWidget>();
        offer->rVButtonWidget = VideoButton(go, "Watch");
        offer->offer_progress_image = Make("Ring", go)->AddComponent<Image>();
        offer->offer_details_canvas_group = Make("Details", go)->AddComponent<CanvasGroup>();
        offer->ad_placement_name = AdPlacementName::Mini_Dragon_Helper;
        Step();
        return offer;
    }
};

TEST_F(Offers, CountdownStartsWhenAVideoBecomesAvailableAndExpiresWithoutPaying) {
    publisher().script.videoAvailable = false;
    RVOfferWidget* offer = Panel();
    int accepted = 0;
    offer->SetUp([&] { ++accepted; });
    // Without a video the countdown must not start, so the three seconds spent waiting are not
    // taken from the time the player has to accept.
    EXPECT_FALSE(offer->countDownStarted());
    EXPECT_FALSE(offer->rVButtonWidget->interactable());
    Advance(1.1f);
    EXPECT_FLOAT_EQ(offer->offer_details_canvas_group->alpha, 0.5f);
    Advance(1.9f);
    publisher().script.videoAvailable = true;  // 3 s after set-up
    Advance(1.05f);                            // the wrapper's next report
    ASSERT_TRUE(offer->countDownStarted());
    EXPECT_TRUE(offer->rVButtonWidget->interactable());
    EXPECT_FLOAT_EQ(offer->offer_details_canvas_group->alpha, 1);
    Advance(5);
    // The countdown began somewhere within the last 1.05 s wait, so 5 to 6.05 s have run by now.
    // Over ten seconds that is 0.5 to 0.605 of the ring, hence the tolerance of 0.12.
    EXPECT_NEAR(offer->offer_progress_image->fillAmount(), 0.5f, 0.12f);
    EXPECT_TRUE(offer->gameObject()->activeSelf());
    // At least 10.2 s have now passed since the start, enough for the countdown to finish, hide
    // the panel and drop the subscription without running the callback.
    Advance(5.2f);
    EXPECT_TRUE(offer->countDownCompleted());
    EXPECT_FALSE(offer->gameObject()->activeSelf());
    EXPECT_EQ(accepted, 0);
    EXPECT_FALSE(offer->isSubscribed());
}

TEST_F(Offers, OfferShownAgainFollowsAvailabilityAgainAndPaysOnce) {
    RVOfferWidget* offer = Panel();
    int accepted = 0;
    offer->SetUp([&] { ++accepted; });
    // A video is available from the outset here, so SetUp starts the countdown at once, with no
    // time advanced.
    ASSERT_TRUE(offer->countDownStarted());
    offer->gameObject()->SetActive(false);  // its screen closes mid-countdown
    EXPECT_FALSE(offer->isSubscribed());
    offer->gameObject()->SetActive(true);
    EXPECT_TRUE(offer->isSubscribed());
    publisher().script.videoAvailable = false;
    Advance(1.1f);
    EXPECT_FALSE(offer->rVButtonWidget->interactable());
    publisher().script.videoAvailable = true;
    Advance(1.1f);
    offer->RVButtonClicked();
    // The second click lands before the first video has finished; it must not lead to a second
    // payment.
    offer->RVButtonClicked();
    Advance(3.5f);
    EXPECT_EQ(accepted, 1);
    EXPECT_FALSE(offer->gameObject()->activeSelf());
}

class TrackPickUp : public Offers {
protected:
    void SetUp() override {
        Offers::SetUp();
        Ads();
        GameObject* heroine = Make("Heroine");
        runner = heroine->AddComponent<LumetteCharacterControllerWidget>();
        runner->characterStructureWidget = Make("Body", heroine)->AddComponent<CharacterStructureWidget>();
        GameObject* go = Make("ShieldPickUp");
        item = go->AddComponent<RVCollecableItemWidget>();
        item->PLACEMENT_NAME = AdPlacementName::Beauty_Shield;
        item->visual_holder = Make("Look", go);
        // Reset by hand because the paid/failed test calls SetUp again on the same fixture object,
        // where the member initialiser does not run a second time.
        events = 0;
        item->collected_event.runtime.Add([this] { ++events; });
        Step(2);
    }
    LumetteCharacterControllerWidget* runner = nullptr;
    RVCollecableItemWidget* item = nullptr;
    int events = 0;
};

TEST_F(TrackPickUp, PaidShieldSwitchesItOnThenRunsItsActionsFailedOnlyGivesControlsBack) {
    for (bool paid : {true, false}) {
        SCOPED_TRACE(paid);
        // Swaps the world gtest has already set up for a fresh one, so the failed pass inherits
        // nothing from the paid pass. The calls stay paired, as gtest tears down the last world.
        TearDown();
        SetUp();
        publisher().script.videoOutcome = paid ? VideoOutcome::RewardedThenClosed : VideoOutcome::ClosedEarly;
        // A baseline count, so that requests logged earlier do not matter and the check below sees
        // just the one added by this pick-up.
        int asked = log.Count("ShowRewardedVideo:Beauty_Shield");
        item->RunnerEntered("Bot");
        EXPECT_FALSE(item->collected());
        RunFeedback::ClearRecent();
        item->RunnerEntered("Player");
        // Entering again while already collected must add neither a second feedback entry nor a
        // second video request.
        item->RunnerEntered("Player");
        ASSERT_TRUE(item->collected());
        auto good = [](const RunFeedback::Shown& s) { return s.what == "gate_collected_good"; };
        EXPECT_EQ(std::count_if(RunFeedback::Recent().begin(), RunFeedback::Recent().end(), good), 1);
        EXPECT_FALSE(item->visual_holder->activeSelf());
        EXPECT_FALSE(runner->PLAYER_CONTROLLED_MOVEMENT_ALLOWED);
        EXPECT_EQ(log.Count("ShowRewardedVideo:Beauty_Shield"), asked + 1);
        // The early-closed video stays open until CloseVideo is called, whereas the rewarded one
        // needs nothing but time.
        if (!paid) {
            Advance(0.5f);
            publisher().CloseVideo();
        }
        Advance(3.5f);
        EXPECT_TRUE(runner->PLAYER_CONTROLLED_MOVEMENT_ALLOWED);
        EXPECT_EQ(runner->shield_is_active, paid);
        EXPECT_EQ(events, paid ? 1 : 0);
        EXPECT_FALSE(item->visual_holder->activeSelf());  // no longer follows availability
    }
}

TEST_F(TrackPickUp, HiddenAndUncollectableWithoutAVideo) {
    publisher().script.videoAvailable = false;
    Advance(1.1f);
    EXPECT_FALSE(item->visual_holder->activeSelf());
    // Running into the hidden item must not take the controls away, since no video would follow to
    // give them back.
    item->RunnerEntered("Player");
    EXPECT_FALSE(item->collected());
    EXPECT_TRUE(runner->PLAYER_CONTROLLED_MOVEMENT_ALLOWED);
    publisher().script.videoAvailable = true;
    Advance(1.1f);
    EXPECT_TRUE(item->visual_holder->activeSelf());
}

TEST_F(Offers, BonusLevelOfferReportsSkipAsFalseAndAPaidVideoAsTrue) {
    Ads();
    GameObject* go = Make("Bonus");
    auto* offer = go->AddComponent<BonusLevelOfferUIWidget>();
    offer->rVButtonWidget = VideoButton(go, "Play");
    // Switched off first, so the active check after SetUp proves that SetUp itself opens the
    // offer.
    go->SetActive(false);
    std::vector<bool> answers;
    auto record = [&](bool accepted) { answers.push_back(accepted); };
    offer->SetUp(record);
    EXPECT_TRUE(go->activeSelf());
    offer->SkipClicked();
    offer->SkipClicked();
    EXPECT_FALSE(go->activeSelf());
    offer->SetUp(record);  // reopened: follows availability again
    EXPECT_TRUE(offer->isSubscribed());
    publisher().script.videoOutcome = VideoOutcome::ClosedEarly;
    offer->PlayLevelClicked();
    Advance(0.5f);
    publisher().CloseVideo();
    Advance(0.5f);
    EXPECT_TRUE(go->activeSelf());  // a failed video leaves the offer open
    publisher().script.videoOutcome = VideoOutcome::RewardedThenClosed;
    offer->PlayLevelClicked();
    Advance(3.5f);
    // Two skip clicks gave one false, the video closed early gave no answer, and the rewarded one
    // gave true.
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_FALSE(go->activeSelf());
}

}  // namespace
}  // namespace lumette
