// A whole run on a small track, played the way a player plays it: a finger held on the screen, a drag
// to one side, through a gate, over a coin and across the finish line, with the physics doing the
// meeting.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/RenderWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/levels/LevelInstanceManager.h"
#include "game/persistence/SaveDataManager.h"
#include "game/track/DualBodyPartsItemChoiceWidget.h"
#include "game/track/DualGatesWidget.h"
#include "game/track/TrackFixture.h"
#include "game/ui/ScreenHolders.h"

namespace lumette {
namespace {

class WholeRunTest : public TrackTest {
protected:
    // A track with nothing on it and its run started: the heroine waits for a finger.
    void StartEmptyRun() {
        facts.multiplayer = false;
        Heroine();
        Managers();
        MakeLayout();
        Begin();
        manager->StartGamePlay();
        for (int i = 0; i < 120 && !manager->run_started(); ++i) Step(1);
        ASSERT_TRUE(manager->run_started());
    }
};

TEST_F(WholeRunTest, HeldFingerRunsTheTrackThroughAGateAndACoinToTheFinish) {
    facts.multiplayer = false;
    facts.game_start_speed = 6;
    Heroine();
    Managers();
    MakeLayout();
    GameObject* gates =
        GateRow(BodyPartType::hair, BodyPartID::bun_hair, BodyPartID::bella_hair);  // good left
    GameObject* coinRow = Plain("Coin");
    coinRow->AddComponent<LayoutDataWidget>()->section_length = 3;
    GameObject* coinGo = Make("C", coinRow);
    coinGo->transform().localPosition = Vec3(-0.6f, 0, 0);
    auto* coin = coinGo->AddComponent<MoneyItemWidget>();
    LevelCompleteTrigger* trigger = FinishLine();
    Begin();

    manager->StartGamePlay();
    for (int i = 0; i < 120 && !manager->run_started(); ++i)
        Step(1);  // the publisher answers in the frame loop
    ASSERT_TRUE(manager->run_started());
    Step(30);
    EXPECT_EQ(runner->distanceTravelled(), 0.f);  // no finger, no run

    TouchDown(540, 600);
    Step(5);
    float held = runner->distanceTravelled();
    EXPECT_GT(held, 0.f);
    // A drag to the left: one pixel is 0.3 units here, so two pixels reach the left gate's line.
    TouchMove(538, 600);
    Step(1);
    EXPECT_FLOAT_EQ(runner->calc_local_x, -0.6f);
    TouchMove(400, 600);  // far past the bound
    EXPECT_FLOAT_EQ(runner->calc_local_x, runner->x_lower_limit);
    TouchMove(402, 600);  // and back to the left gate's line
    EXPECT_FLOAT_EQ(runner->calc_local_x, -0.6f);
    for (int i = 0; i < 600 && !trigger->triggered; ++i) Step(1);

    EXPECT_TRUE(log.Contains("Gate Collected Player"));
    EXPECT_EQ(character_bridge::WorkingBuild(runner->characterStructureWidget.get())->hair_id,
              BodyPartID::bun_hair);
    EXPECT_TRUE(coin->taken());
    EXPECT_EQ(RunCoins::Count(), 100 + 10 + 5);  // the good gate's 10, the coin's 5, each once
    ASSERT_TRUE(trigger->triggered);
    EXPECT_TRUE(contest->triggered());
    float atFinish = runner->distanceTravelled();
    Step(30);
    EXPECT_EQ(runner->distanceTravelled(), atFinish);  // the finish stops her
    // The bad gate of the row was passed by untouched.
    auto row = gates->GetComponentsInChildren<GateWidget>(true);
    EXPECT_TRUE(row[1]->gameObject()->activeSelf());
    EXPECT_EQ(log.Count("Gate Collected Player"), 1);
}

TEST_F(WholeRunTest, LiftingOrLosingTheFingerStopsHerInTheSameFrame) {
    StartEmptyRun();
    if (HasFatalFailure()) return;
    for (bool cancel : {false, true}) {
        TouchDown(540, 600);
        Step(10);
        float before = runner->distanceTravelled();
        EXPECT_GT(before, 0.f) << cancel;
        cancel ? TouchCancel() : TouchUp();  // steps the frame that sees the finger go
        Step(10);
        EXPECT_EQ(runner->distanceTravelled(), before) << cancel;
        EXPECT_EQ(router->my_touch_id, -1) << cancel;
    }
}

TEST_F(WholeRunTest, AFingerHeldWhileTheControlsWereAwayRunsHerOnWhenTheyComeBack) {
    StartEmptyRun();
    if (HasFatalFailure()) return;
    TouchDown(540, 600);
    Step(10);
    ASSERT_GT(runner->distanceTravelled(), 0.f);
    // A video pick-up takes the controls away and hands them back; the finger never leaves the screen.
    runner->DisableCharacterMovementControls();
    Step(10);
    const float paused = runner->distanceTravelled();
    Step(10);
    EXPECT_EQ(runner->distanceTravelled(), paused);
    runner->EnableCharacterMovementControls();
    Step(10);
    EXPECT_GT(runner->distanceTravelled(), paused);
    EXPECT_EQ(router->my_touch_id, 0);
    TouchMove(560, 600);  // and the same finger steers
    EXPECT_GT(runner->calc_local_x, 0.f);
    TouchUp();
    Step(5);
    const float lifted = runner->distanceTravelled();
    Step(10);
    EXPECT_EQ(runner->distanceTravelled(), lifted);
}

// Down the middle of a row her body meets both of its members in the same frame (two gates stand edge
// to edge; two pick-ups stand closer than her width plus their reach). One pass takes one of the row,
// never both, whichever touch the physics reports first.
TEST_F(WholeRunTest, ARunDownTheMiddleOfARowTakesOneOfIt) {
    facts.multiplayer = false;
    facts.game_start_speed = 6;
    Heroine();
    Managers();
    MakeLayout();
    GateRow(BodyPartType::hair, BodyPartID::bun_hair, BodyPartID::bella_hair)
        ->AddComponent<DualGatesWidget>();
    GameObject* row = Plain("Items");
    row->AddComponent<DualBodyPartsItemChoiceWidget>();
    std::vector<PartsItemWidget*> items;
    for (float x : {-0.6f, 0.6f}) {
        GameObject* itemGo = Make("Item", row);
        itemGo->transform().localPosition = Vec3(x, 0, 0);
        auto* item = itemGo->AddComponent<PartsItemWidget>();
        auto* part = Make("Part", itemGo)->AddComponent<BodyPartWidget>();
        part->bodyPartType = BodyPartType::shoes;
        part->bodyPartID = x < 0 ? BodyPartID::safari_shoe : BodyPartID::peach_shoe;
        item->bodyPartWidget_list.push_back(part);
        items.push_back(item);
    }
    LevelCompleteTrigger* trigger = FinishLine();
    Begin();
    manager->StartGamePlay();
    for (int i = 0; i < 120 && !manager->run_started(); ++i) Step(1);
    ASSERT_TRUE(manager->run_started());
    TouchDown(540, 600);  // held, never dragged: she keeps to the middle of the road
    for (int i = 0; i < 600 && !trigger->triggered; ++i) Step(1);
    ASSERT_TRUE(trigger->triggered);
    EXPECT_EQ(runner->calc_local_x, 0.f);
    EXPECT_EQ(log.Count("Gate Collected Player"), 1);
    EXPECT_EQ(std::count_if(items.begin(), items.end(), [](auto* item) { return item->taken(); }), 1);
}

// A fresh save's first start shows the first-run guide instead of the run; closing it marks the guide as
// given on disk and starts the run, the publisher hearing of the level start a second time. The next
// level's start goes straight into the run.
TEST_F(WholeRunTest, TheFirstRunGuideShowsOnAFreshSaveOnlyAndClosingItStartsTheRun) {
    auto saves = std::make_unique<SaveDataManager>(SaveCipherSettings::Load(world().content()));
    ASSERT_FALSE(saves->save_data.main_tutorial_given);
    facts.multiplayer = false;
    Heroine();
    Managers();
    MakeLayout();
    auto* level = Make("lvl_first")->AddComponent<LevelInstanceManager>();
    GameObject* guideGo = Make("Guide");
    guideGo->SetActive(false);
    auto* guide = guideGo->AddComponent<TutorialGuideWidget>();
    level->tutorialGuideWidget = guide;
    Begin();
    auto starts = [&] {
        const auto& sent = publisher().log;
        return std::count_if(sent.begin(), sent.end(),
                             [](const std::string& s) { return s.rfind("level_started", 0) == 0; });
    };

    manager->StartGamePlay();
    Step(30);
    EXPECT_TRUE(guideGo->activeSelf());
    EXPECT_FALSE(manager->run_started());
    EXPECT_EQ(starts(), 1);
    guide->CloseSystem();
    for (int i = 0; i < 120 && !manager->run_started(); ++i) Step(1);
    EXPECT_TRUE(manager->run_started());
    EXPECT_FALSE(guideGo->activeSelf());
    EXPECT_EQ(starts(), 2);
    SaveDataManager reader(SaveCipherSettings::Load(world().content()));
    reader.loadGame();
    const bool given = reader.save_data.main_tutorial_given;
    SaveDataManager::saveDataManager = saves.get();
    EXPECT_TRUE(given);

    // The next level starts on that record: straight into the run.
    TearDown();
    SetUp();
    saves = std::make_unique<SaveDataManager>(SaveCipherSettings::Load(world().content()));
    saves->save_data.main_tutorial_given = given;
    Heroine();
    Managers();
    MakeLayout();
    level = Make("lvl_second")->AddComponent<LevelInstanceManager>();
    guideGo = Make("Guide");
    guideGo->SetActive(false);
    level->tutorialGuideWidget = guideGo->AddComponent<TutorialGuideWidget>();
    Begin();
    manager->StartGamePlay();
    for (int i = 0; i < 120 && !manager->run_started(); ++i) Step(1);
    EXPECT_TRUE(manager->run_started());
    EXPECT_FALSE(guideGo->activeSelf());
    EXPECT_EQ(starts(), 1);
}

// A finger that goes down on a control in the run (the in-level retry) is the control's: it presses the
// button and never runs her; the next finger on the road does.
TEST_F(WholeRunTest, AFingerDownOnAControlNeverRunsHer) {
    world().System<RenderWorld>().SetScreenSize({1080, 1920});
    StartEmptyRun();
    if (HasFatalFailure()) return;
    GameObject* retryGo = Make("Retry", Make("Canvas")->AddComponent<Canvas>()->gameObject());
    auto* rect = retryGo->AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = Vec2(0.9f, 0.9f);
    rect->sizeDelta = Vec2(200, 200);
    retryGo->AddComponent<Image>();
    int retries = 0;
    retryGo->AddComponent<Button>()->onClick.Add([&] { ++retries; });
    Step(1);

    TouchDown(972, 1728);  // on the button
    Step(10);
    TouchMove(700, 1728);
    Step(10);
    EXPECT_EQ(runner->distanceTravelled(), 0.f);
    EXPECT_EQ(runner->calc_local_x, 0.f);
    TouchUp();
    EXPECT_EQ(retries, 0);  // dragged off before lifting: no click either
    TouchDown(972, 1728);
    TouchUp();
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(runner->distanceTravelled(), 0.f);

    TouchDown(540, 600);  // on the road
    Step(10);
    EXPECT_GT(runner->distanceTravelled(), 0.f);
    TouchUp();
}

}  // namespace
}  // namespace lumette
