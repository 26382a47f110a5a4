/*
 * Checks how rewarded video requests are answered, who hears about availability, and how offers
 * and their button react. A test sets the publisher's script first, then makes a request through
 * AdsManager or an offer, and moves time on until the callback has run. The fixture shares one
 * AdsManager within each test, set up before the test body starts. The last test covers the limit
 * on what the local services keep.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/LocalServices.h"
#include "engine/services/Services.h"
#include "game/monetisation/AdsManager.h"
#include "game/monetisation/RVButtonWidget.h"
#include "game/monetisation/RewardableBaseClass.h"
#include "support/TestWorld.h"

namespace lumette {
namespace {

// An offer that records what the base class tells it.
class TestOffer : public RewardableBaseClass {
    LUMETTE_COMPONENT(TestOffer)
public:
    // Both lists keep one entry per call in order, so a test can check how often the base class
    // called as well as with what.
    std::vector<bool> refreshes;
    std::vector<AdResponseData> answers;
    void VideoAdRewardedListener(const AdResponseData& data) override { answers.push_back(data); }
    void RefreshAdVisuals(bool available) override { refreshes.push_back(available); }
};

class RewardedVideo : public TestWorld {
protected:
    // The base fixture goes first because Make needs its world.
    void SetUp() override {
        TestWorld::SetUp();
        ads = Make("Ads")->AddComponent<AdsManager>();
        Step();
        ads->SetUp();
    }
    // Does not step the world; the tests do that themselves before they use the offer.
    TestOffer* MakeOffer(const std::string& name = "Offer") { return Make(name)->AddComponent<TestOffer>(); }
    AdsManager* ads = nullptr;
};

TEST_F(RewardedVideo, OneAnswerPerRequestAsTheVideoEnds) {
    struct Case {
        bool available;
        VideoOutcome outcome;
        AdResponseType expected;
        // True when the answer must arrive before ShowRewardedVideo returns, which is expected
        // only when no video is available.
        bool synchronous;
    };
    // The third case keeps the rewarded outcome and still expects FAIL: without a video the
    // scripted outcome plays no part.
    for (Case c : {Case{true, VideoOutcome::RewardedThenClosed, AdResponseType::SUCCESS, false},
                   Case{true, VideoOutcome::ClosedEarly, AdResponseType::FAIL, false},
                   Case{false, VideoOutcome::RewardedThenClosed, AdResponseType::FAIL, true}}) {
        // Gives each pair its own number in a failure message: an outcome of value n shows as 2n
        // without a video and 2n + 1 with one.
        SCOPED_TRACE(static_cast<int>(c.outcome) * 2 + c.available);
        publisher().script.videoAvailable = c.available;
        publisher().script.videoOutcome = c.outcome;
        // A fresh list for each case, which the callback holds by reference. The answer therefore
        // has to arrive before this pass of the loop ends.
        std::vector<AdResponseData> answers;
        ads->ShowRewardedVideo(AdPlacementName::Revive_RV,
                               [&](const AdResponseData& d) { answers.push_back(d); });
        EXPECT_EQ(answers.size(), c.synchronous ? 1u : 0u);
        // An interstitial closing in between is not this request's answer.
        publisher().SendClose(AdUnit::Interstitial);
        EXPECT_EQ(answers.size(), c.synchronous ? 1u : 0u);
        Advance(5);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].placement_name, "Revive_RV");
        EXPECT_EQ(answers[0].adResponseType, c.expected);
    }
    EXPECT_TRUE(log.Contains("ShowRewardedVideo:Revive_RV"));
}

TEST_F(RewardedVideo, ASecondRequestAnswersTheFirstWithFail) {
    publisher().script.videoOutcome = VideoOutcome::NeverAnswers;
    std::vector<std::string> answers;
    // The returned callback outlives this call, so it copies the pointer to the name, while the
    // list is shared by reference. The names are string literals and stay valid.
    auto record = [&](const char* who) {
        return [&answers, who](const AdResponseData& d) {
            answers.push_back(who +
                              std::string(d.adResponseType == AdResponseType::SUCCESS ? " ok" : " fail"));
        };
    };
    ads->ShowRewardedVideo("Beauty_Shield", record("first"));
    publisher().CloseVideo();  // the first video never reported; the player closed it
    // Drops whatever the first round reported, so the list compared below holds only the answers
    // of the next two requests.
    answers.clear();
    ads->ShowRewardedVideo("Beauty_Shield", record("first"));
    // Changed while the first video is still showing. A rewarded outcome for later videos must not
    // turn either answer into a success.
    publisher().script.videoOutcome = VideoOutcome::RewardedThenClosed;
    ads->ShowRewardedVideo("Extra_Keys", record("second"));
    // The first video is still on screen, so the second finds none available.
    EXPECT_EQ(answers, (std::vector<std::string>{"first fail", "second fail"}));
    publisher().CloseVideo();
    Advance(5);
    // Closing the video that was left on screen must not answer a request a second time.
    EXPECT_EQ(answers.size(), 2u);
}

TEST_F(RewardedVideo, ListenersAreToldEverySecondAndOnEveryMediationEvent) {
    std::vector<int> told(3, 0);
    std::vector<std::unique_ptr<Object>> owners;
    for (int i = 0; i < 3; ++i) {
        owners.push_back(std::make_unique<Object>());
        // The owner is the key used to unsubscribe later. The index is captured by value, so each
        // listener keeps its own counter after the loop moves on.
        ads->SubscribeToAdAvailability(owners.back().get(), [&told, i](bool) { ++told[i]; });
    }
    // Slightly over three seconds, so that rounding in the time steps cannot lose the third
    // notice.
    Advance(3.01f);
    EXPECT_EQ(told, (std::vector<int>{3, 3, 3}));
    ads->UnSubscribeToAdAvailability(owners[1].get());
    world().services().localMediation()->RaiseUnavailable();
    world().services().localMediation()->RaiseAvailable();
    // The first and third listeners go from 3 to 5 with one notice for each of the two events; the
    // second left before them and stays at 3.
    EXPECT_EQ(told, (std::vector<int>{5, 3, 5}));
}

TEST_F(RewardedVideo, OfferRefreshesAndRegistersOnceAndFollowsTheService) {
    TestOffer* offer = MakeOffer();
    Step();
    offer->SetUp();
    offer->SetUp();
    // The second SetUp must add neither another refresh nor another subscription.
    EXPECT_EQ(offer->refreshes, std::vector<bool>{true});
    EXPECT_EQ(ads->availabilitySubscriberCount(), 1u);
    publisher().script.videoAvailable = false;
    // Just over a second, long enough for one regular notice to bring the new state.
    Advance(1.05f);
    ASSERT_FALSE(offer->refreshes.empty());
    EXPECT_FALSE(offer->refreshes.back());

    // A disabled offer is never called; enabled again it stays off the list until asked.
    offer->gameObject()->SetActive(false);
    // Disabling takes the offer off the list at once, with no step in between.
    EXPECT_EQ(ads->availabilitySubscriberCount(), 0u);
    offer->gameObject()->SetActive(true);
    // A repeated SetUp does not subscribe it again after it was disabled; only the manual call
    // below does.
    offer->SetUp();
    EXPECT_FALSE(offer->isSubscribed());
    offer->ManualSubscribeToAdAvailability();
    EXPECT_EQ(ads->availabilitySubscriberCount(), 1u);
    offer->CloseSystem();
    EXPECT_EQ(ads->availabilitySubscriberCount(), 0u);
}

TEST_F(RewardedVideo, WatchAdRoutesTheAnswerAndNeverReachesAGoneOffer) {
    TestOffer* offer = MakeOffer();
    Step();
    offer->WatchAd(AdPlacementName::Dialog_Choice);
    Advance(5);
    ASSERT_EQ(offer->answers.size(), 1u);
    EXPECT_EQ(offer->answers[0].placement_name, "Dialog_Choice");
    EXPECT_EQ(offer->answers[0].adResponseType, AdResponseType::SUCCESS);

    TestOffer* gone = MakeOffer("Gone");
    Step();
    gone->WatchAd(AdPlacementName::Dialog_Choice);
    // Destroyed while its request is still open, so the answer comes back for an offer that no
    // longer exists.
    world().Destroy(gone->gameObject());
    Advance(5);  // the answer arrives with nobody to take it
    // Shows that the video really ended, so the wait above did cover the moment of the answer.
    EXPECT_FALSE(publisher().videoPlaying());

    int later = 0;
    offer->DoAfterTime(0.5f, [&] { ++later; });
    // 0.4 s is short of the 0.5 s delay, and the further 0.2 s brings the total to 0.6 s, past it.
    Advance(0.4f);
    EXPECT_EQ(later, 0);
    Advance(0.2f);
    EXPECT_EQ(later, 1);
}

TEST_F(RewardedVideo, ButtonShowsItsTextAndGreysOutWhenNoVideo) {
    GameObject* go = Make("RV");
    auto* widget = go->AddComponent<RVButtonWidget>();
    widget->my_button = go->AddComponent<Button>();
    widget->my_canvas_group = go->AddComponent<CanvasGroup>();
    widget->main_text = Make("Text", go)->AddComponent<TextLabel>();
    // Switched off first, so the check below proves that SetUp turns the object on even when the
    // button itself is disabled.
    go->SetActive(false);
    widget->SetUp("Watch", false);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(widget->main_text->text, "Watch");
    EXPECT_FALSE(widget->my_button->interactable);
    EXPECT_FLOAT_EQ(widget->my_canvas_group->alpha, 0.8f);
    widget->EnableButton(true);
    EXPECT_TRUE(widget->my_button->interactable);
    EXPECT_FLOAT_EQ(widget->my_canvas_group->alpha, 1);
}

// The stand-in services are told a few things every level of a session that may last for hours: what
// they keep for tests and the developer panel is the newest entries only.
TEST_F(RewardedVideo, TheStandInServicesKeepOnlyTheNewestEntries) {
    auto& analytics = *world().services().localAnalytics();
    // The count has to be above kKeptEntries, or nothing would be dropped and the size checks
    // would fail.
    for (int level = 1; level <= 1000; ++level) {
        publisher().LevelStarted(level, nullptr);
        analytics.DesignEvent("level", static_cast<float>(level));
    }
    ASSERT_EQ(publisher().log.size(), kKeptEntries);
    EXPECT_EQ(publisher().log.back(), "level_started 1000");
    // The newest K of the levels 1 to 1000 begin at 1000 - K + 1; a limit of 100, for example,
    // would leave level 901 in front.
    EXPECT_EQ(publisher().log.front(), "level_started " + std::to_string(1000 - kKeptEntries + 1));
    ASSERT_EQ(analytics.events.size(), kKeptEntries);
    EXPECT_EQ(analytics.events.back().value, 1000);
}

}  // namespace
}  // namespace lumette
