/*
 * Drives the two screens that follow a lost run. After a death the continue screen freezes the
 * world and offers a revive video, a skip video or a restart, and each way out must set the time
 * scale back to 1. A failed rival level instead shows the fail screen, whose video hands back to
 * the contest. The tests step time by hand and read results from the log, the publisher's record
 * and the level's state.
 */
#include "OutcomeFixture.h"
#include "game/character/CharacterStructureWidget.h"
#include "game/core/GameManager.h"
#include "game/outcome/LevelCompleteTrigger.h"
#include "game/outcome/LevelContinueWidget.h"
#include "game/outcome/LevelFailManager.h"
#include "game/runners/GamePlayManager.h"
#include "game/runners/LumetteCharacterControllerWidget.h"

namespace lumette {
namespace {

// Stands in for the level's end-of-level scenario.
class FinishProbe : public Component, public ILevelFinishScenario {
    LUMETTE_COMPONENT(FinishProbe)
public:
    // Counts runs of the player's scenario only. The bot version is left empty, so a bot's finish
    // would not raise it.
    int player = 0;
    void TriggerScenario() override { ++player; }
    void TriggerBotScenario() override {}
};

class Continue : public OutcomeTest {
protected:
    // Builds a heroine, the gameplay manager and the continue screen with its three buttons. The
    // last step runs a frame, so the components are started before a test causes a death.
    void SetUp() override {
        OutcomeTest::SetUp();
        Ads();
        GameObject* heroine = Make("Heroine");
        runner = heroine->AddComponent<LumetteCharacterControllerWidget>();
        GameObject* body = Make("Body", heroine);
        body->tag = "Player";
        runner->characterStructureWidget = body->AddComponent<CharacterStructureWidget>();
        gameplay = Make("GamePlay")->AddComponent<GamePlayManager>();
        GameObject* hub = Make("Continue");
        widget = hub->AddComponent<LevelContinueWidget>();
        widget->screen = Make("Screen", hub);
        widget->revive_rv_button = VideoButton(widget->screen.get(), "Revive");
        widget->skip_rv_button = VideoButton(widget->screen.get(), "Skip");
        widget->no_thanks_button = PlainButton(widget->screen.get(), "NoThanks");
        Step();
    }
    void TearDown() override {
        // The time scale is global and a test may end while the world is frozen, so it is restored
        // here before the next test inherits it.
        Time::SetTimeScale(1);
        OutcomeTest::TearDown();
    }
    // A death, and the screen open in the frozen world.
    void Die() {
        // The screen counts as open at once, but the world keeps running for about half a second:
        // nothing shows at 0.45, and the panel and the freeze are there at 0.55. The no-thanks
        // button follows about a second later. A failed ASSERT in this helper leaves only the
        // helper, not the test that called it.
        gameplay->DeathOccurred();
        ASSERT_TRUE(widget->isOpen());
        EXPECT_FALSE(runner->CanIMove());
        Advance(0.45f);
        EXPECT_FLOAT_EQ(Time::timeScale(), 1);
        EXPECT_FALSE(widget->screen->activeSelf());
        Advance(0.1f);
        EXPECT_FLOAT_EQ(Time::timeScale(), LevelContinueWidget::kFrozenTimeScale);
        EXPECT_TRUE(widget->screen->activeSelf());
        EXPECT_FALSE(widget->no_thanks_button->gameObject()->activeSelf());
        Advance(1.05f);  // a real second: game time has hardly moved
        EXPECT_TRUE(widget->no_thanks_button->gameObject()->activeSelf());
    }

    LumetteCharacterControllerWidget* runner = nullptr;
    GamePlayManager* gameplay = nullptr;
    LevelContinueWidget* widget = nullptr;
};

// The revive is granted when the video has ended, so the wait has to cover the whole video. A
// second death must open the screen again, which shows that a revive does not use the screen up.
TEST_F(Continue, ReviveByVideoUnfreezesWithTheShieldAndAllowsAnotherDeath) {
    Die();
    widget->ReviveClicked();
    Advance(3.5f);
    EXPECT_TRUE(log.Contains("VideoAdRewardedListener Revive_RV , SUCCESS"));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(widget->screen->activeSelf());
    // Revived with the short shield, not the bubble of the rewarded pick-up.
    EXPECT_TRUE(runner->shieldWorking());
    EXPECT_FALSE(runner->shield_is_active);
    EXPECT_TRUE(runner->PLAYER_CONTROLLED_MOVEMENT_ALLOWED);
    ASSERT_NE(std::find(publisher().log.begin(), publisher().log.end(), "level_revived 2"),
              publisher().log.end());
    gameplay->DeathOccurred();
    EXPECT_TRUE(widget->isOpen());
}

TEST_F(Continue, VideoClosedEarlyLeavesTheScreenAsItWas) {
    // Set before the death, so the video is already scripted to be closed early when it is asked
    // for.
    publisher().script.videoOutcome = VideoOutcome::ClosedEarly;
    Die();
    widget->SkipClicked();
    Advance(0.5f);
    publisher().CloseVideo();
    Advance(0.5f);
    EXPECT_TRUE(log.Contains("VideoAdRewardedListener Skip_Level_RV , FAIL"));
    EXPECT_TRUE(widget->screen->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), LevelContinueWidget::kFrozenTimeScale);
    EXPECT_FALSE(runner->shield_is_active);
}

// A skipped level counts as won by two routes. With a finish line its scenario is run from afar,
// and without one the complete screen is opened directly.
TEST_F(Continue, SkipFinishesAsWonWithOrWithoutAFinishLine) {
    for (bool with_finish : {true, false}) {
        SCOPED_TRACE(with_finish);
        // Each pass needs a fresh world, so the fixture is torn down and rebuilt here. The pairs
        // still balance, as the framework's own SetUp comes before the first and its TearDown
        // after the last.
        TearDown();
        SetUp();
        FinishProbe* probe = nullptr;
        if (with_finish) {
            GameObject* finish = Make("Finish");
            finish->transform().SetPosition(Vec3(0, 0, 50));  // ahead of the heroine, not around her
            auto* trigger = finish->AddComponent<LevelCompleteTrigger>();
            probe = finish->AddComponent<FinishProbe>();
            trigger->levelCompleteScenario = probe;
        } else {
            CompleteScreen();
        }
        auto* level = Make("Level")->AddComponent<LevelInstanceManager>();
        level->multiplayer = false;
        Step();
        Die();
        widget->SkipClicked();
        Advance(3.5f);
        EXPECT_FLOAT_EQ(Time::timeScale(), 1);
        // The result is forced rather than measured, since the heroine never reached the end.
        EXPECT_TRUE(level->force_set_final_percentage);
        EXPECT_FLOAT_EQ(level->final_percentage, 200);
        if (with_finish) {
            EXPECT_EQ(probe->player, 1);
            EXPECT_TRUE(LevelCompleteTrigger::instance->triggered);  // crossing it later runs nothing
        } else {
            Advance(0.2f);
            EXPECT_EQ(complete->stars(), 3);
            EXPECT_FLOAT_EQ(complete->calculated_reward, 200);
        }
    }
}

// Tapping twice must restart once: one report to the publisher and one closing of the curtain.
TEST_F(Continue, NoThanksRestartsThroughTheCurtainWhileFrozen) {
    Make("Game")->AddComponent<GameManager>();
    GameObject* curtain = Make("Curtain");
    auto* loading = curtain->AddComponent<LoadingScreenManager>();
    loading->actual_screen = Make("Panel", curtain);
    // The curtain starts open, so its closing is a real change that the counter below can see.
    loading->loading_screen_is_covering_screen = false;
    int covered = 0;
    // Only moves that cover the screen are counted, not the curtain opening again.
    loading->curtainMoved.Add([&](bool covering) { covered += covering ? 1 : 0; });
    Step();
    Die();
    widget->NoThanksClicked();
    widget->NoThanksClicked();
    Advance(0.1f);
    EXPECT_EQ(std::count(publisher().log.begin(), publisher().log.end(), "chance_passed"), 1);
    EXPECT_FALSE(widget->screen->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    Advance(0.6f);  // the curtain closes over the level in game time, so the world must run again
    EXPECT_EQ(covered, 1);
}

class LevelFailed : public OutcomeTest {
protected:
    // Every call makes a new screen with its canvas switched off, so a canvas seen later was
    // opened by SetUp.
    LevelFailManager* Screen() {
        GameObject* go = Make("Failed");
        auto* failed = go->AddComponent<LevelFailManager>();
        failed->my_canvas = Make("Canvas", go);
        failed->my_canvas->SetActive(false);
        failed->ruin_opponents_outfit_button = VideoButton(failed->my_canvas.get(), "Ruin");
        return failed;
    }
};

// The same calls run on a level without a rival, where nothing may show or be reported, and then
// on a rival level.
TEST_F(LevelFailed, OnlyARivalLevelFailsAndTheRuinVideoHandsBackToTheContest) {
    Ads();
    int ruined = 0;
    // A static hook that stands in for the contest and captures a local by reference, so it is
    // cleared at the end of the test.
    LevelFailManager::ruinOpponentsOutfit = [&] { ++ruined; };
    for (bool multiplayer : {false, true}) {
        SCOPED_TRACE(multiplayer);
        facts.multiplayer = multiplayer;
        TrackLevel::Set(facts);
        // Emptied for each pass, so the count of reported failures belongs to this pass alone.
        publisher().log.clear();
        LevelFailManager* failed = Screen();
        Step();
        failed->SetUp();
        // The repeated call must not report the failure a second time.
        failed->SetUp();
        Advance(0.2f);
        EXPECT_EQ(failed->shown(), multiplayer);
        EXPECT_EQ(std::count(publisher().log.begin(), publisher().log.end(), "level_failed 2"),
                  multiplayer ? 1 : 0);
        if (!multiplayer) continue;
        EXPECT_TRUE(failed->ruin_opponents_outfit_button->interactable());
        failed->RuinOpponentsOutfitClicked();
        Advance(3.5f);
        EXPECT_EQ(ruined, 1);
        EXPECT_FALSE(failed->shown());
        // The re-scored contest is lost again: the screen offers its way on once more.
        failed->SetUp();
        Advance(0.2f);
        EXPECT_TRUE(failed->shown());
        // The screen may open again after the video, but the level's failure stays reported once.
        EXPECT_EQ(std::count(publisher().log.begin(), publisher().log.end(), "level_failed 2"), 1);
    }
    LevelFailManager::ruinOpponentsOutfit = nullptr;
}

}  // namespace
}  // namespace lumette
