/*
 * Follows the placeholder screen through a rewarded video: it appears a frame after the publisher
 * starts the video, counts down, and goes away when the video ends or Close is tapped. The fixture
 * installs it into the world, scripts a video of 3 seconds and counts the publisher's reward and
 * close events. Screen looks the object up by name on each call, since it comes and goes during a
 * test.
 */
#include "engine/services/VideoPlaceholder.h"

#include "engine/render/RenderWorld.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIEventSystem.h"
#include "support/TestWorld.h"

namespace lumette {
namespace {

class VideoPlaceholderTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        VideoPlaceholder::Install(world());
        publisher().script.videoSeconds = 3;
        rewardSub_ = publisher().onRewarded.Add([this](const RewardInfo&) { ++rewarded_; });
        // The comparison adds 1 for a rewarded video and 0 for another ad unit.
        closeSub_ =
            publisher().onAdClosed.Add([this](AdUnit unit) { closed_ += unit == AdUnit::RewardedVideo; });
    }
    GameObject* Screen() { return world().FindByName("RewardedVideoPlaceholder"); }
    std::string Countdown() {
        GameObject* s = Screen();
        GameObject* go = s ? s->Find("Backdrop/Countdown") : nullptr;
        // A missing screen or label gives an empty text, so the comparison fails instead of
        // crashing.
        return go ? go->GetComponent<TextLabel>()->text : "";
    }
    Subscription rewardSub_, closeSub_;
    int rewarded_ = 0, closed_ = 0;
};

TEST_F(VideoPlaceholderTest, CountsDownOverEverythingThenRewardsAndGoes) {
    ASSERT_EQ(Screen(), nullptr);
    publisher().ShowRewardedVideo("Revive_RV");
    Step();
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(Countdown(), "Reward in 3");
    // The backdrop covers the whole screen: a tap anywhere lands on it, never on the game.
    EXPECT_TRUE(UIEventSystem::Of(world()).IsPointerOverUI(Vec2(5, 5)));
    // About 1.8 seconds are left after this, which rounds up to 2; the next 2 seconds run past the
    // end.
    Advance(1.2f);
    EXPECT_EQ(Countdown(), "Reward in 2");
    Advance(2.0f);
    EXPECT_EQ(rewarded_, 1);
    EXPECT_EQ(closed_, 1);
    Step(2);
    EXPECT_EQ(Screen(), nullptr) << "the placeholder leaves with the video";
}

TEST_F(VideoPlaceholderTest, CloseEndsTheVideoEarlyWithoutAReward) {
    publisher().ShowRewardedVideo("Double_RV");
    Step();
    GameObject* close = Screen()->Find("Backdrop/CloseButton");
    ASSERT_NE(close, nullptr);
    Vec2 screen = RenderWorld::Of(world()).screenSize();
    Rect r = close->GetComponent<RectTransform>()->ScreenRect(screen);
    // The second tap of a double tap on whatever opened the video finds Close not yet armed.
    EXPECT_FALSE(UIEventSystem::Of(world()).Tap(r.center()));
    Step(2);
    EXPECT_EQ(closed_, 0);
    ASSERT_NE(Screen(), nullptr);
    Advance(VideoPlaceholder::kCloseArmSeconds);
    EXPECT_TRUE(UIEventSystem::Of(world()).Tap(r.center()));
    Step(2);
    EXPECT_EQ(closed_, 1);
    EXPECT_EQ(rewarded_, 0);
    EXPECT_EQ(Screen(), nullptr);
    // Four seconds exceed the whole video, so a reward timer left running would have fired by now.
    Advance(4);
    EXPECT_EQ(rewarded_, 0) << "a closed video never pays later";
}

TEST(VideoPlaceholderText, CountdownRoundsUpAndEndsWithTheReward) {
    // Time left is rounded up, so 2.01 still shows 3 and 0.2 shows 1. The earned text belongs to
    // 0.
    const std::pair<float, const char*> cases[] = {
        {3.0f, "Reward in 3"}, {2.01f, "Reward in 3"}, {0.2f, "Reward in 1"}, {0.0f, "Reward earned!"}};
    for (auto [left, text] : cases) EXPECT_EQ(VideoPlaceholder::CountdownText(left), text) << left;
}

}  // namespace
}  // namespace lumette
