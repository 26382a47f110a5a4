// The contest staged in a small scene: two runners at the finish, a judge panel, and the screens it
// hands over to recorded through the scenario links.
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/character/CharacterStructureWidget.h"
#include "game/hub/AssetsManager.h"
#include "game/levels/LevelInstanceManager.h"
#include "game/outcome/LevelCompleteTrigger.h"
#include "game/persistence/SaveDataManager.h"
#include "game/runners/BotControllerWidget.h"
#include "game/runners/CharacterBridge.h"
#include "game/runners/LumetteCharacterControllerWidget.h"
#include "game/scenario/JudgePerformanceDisplayWidget.h"
#include "game/scenario/JudgePodiumLevelCompleteScenario.h"
#include "game/scenario/ScenarioLinks.h"
#include "game/shared/TrackLevel.h"
#include "support/TestWorld.h"

namespace lumette {
namespace {

using Build = CharacterStructureBuildData_SO;

// Stages a contest and records what it hands over. A test changes the facts and links first, then
// calls Stage, dresses the runners, sends the heroine over the line through the trigger and
// advances time. Some tests call TearDown and SetUp themselves to play several contests in one
// body.
class JudgedContestTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The records must start empty on every SetUp, since a test that restarts the stage keeps
        // the same fixture object and its earlier results.
        completed.clear();
        failed = 0;
        ui.clear();
        ScenarioLinks::Reset();
        auto& links = ScenarioLinks::Get();
        // Recording in place of the real screens shows both what was handed over and how often.
        // The handlers hold this fixture's pointer, so they must be gone before it is.
        links.levelComplete = [this](float f) { completed.push_back(f); };
        links.levelFail = [this] { ++failed; };
        links.levelUI = [this](const LevelUIState& s) { ui.push_back(s); };
        links.shortFemaleNames = {"Mia", "Zoe", "Lily"};
        // Four parts are compared with this target, so each is worth 25 points while no proportion
        // is changed.
        target = std::make_shared<Build>();
        target->head_id = BodyPartID::normal_head;
        target->hair_id = BodyPartID::bun_hair;
        target->skirt_id = BodyPartID::mini_skirt;
        target->hat_id = BodyPartID::santa_hat;
        facts.target = target;
        facts.multiplayer = true;
        facts.level_ID = 4;
    }
    void TearDown() override {
        // The level facts and the links are shared beyond this fixture. They are dropped before
        // the world, so no handler pointing into this test is left for the next one.
        TrackLevel::Clear();
        ScenarioLinks::Reset();
        TestWorld::TearDown();
    }

    // Builds the least a runner needs to be judged: a body with an animator for the reactions and
    // scaler bones for the proportions. The bones start at scale 1, which counts as unchanged, so
    // a score depends on the outfit until a test scales one.
    CharacterStructureWidget* Character(GameObject* runner, bool isBot) {
        GameObject* go = Make("Body", runner);
        go->tag = isBot ? "Bot" : "Player";
        auto* c = go->AddComponent<CharacterStructureWidget>();
        c->IS_BOT = isBot;
        GameObject* bodyGo = Make("Skeleton", go);
        auto* body = bodyGo->AddComponent<BodyStructureWidget>();
        body->my_animator = bodyGo->AddComponent<Animator>();
        body->head_scaler_bone = &Make("HeadScaler", bodyGo)->transform();
        body->arm_scaler_bone = {&Make("Arm", bodyGo)->transform()};
        c->body = body;
        return c;
    }
    // The head always matches the target, so an otherwise bare runner still scores 1 of 4, or 25.
    // A part given as none counts as a miss, because the target has something in that place.
    void Dress(CharacterStructureWidget* c, BodyPartID hair, BodyPartID skirt, BodyPartID hat) {
        auto build = std::make_shared<Build>();
        build->head_id = BodyPartID::normal_head;
        build->hair_id = hair;
        build->skirt_id = skirt;
        build->hat_id = hat;
        character_bridge::SetUp(c, build, nullptr);
    }
    Animator& BodyOf(CharacterStructureWidget* c) { return *c->body->my_animator; }

    // Serves both the two score displays and the sticker template, which are the same type of
    // widget.
    JudgePerformanceDisplayWidget* Display(GameObject* parent, const std::string& name) {
        GameObject* go = Make(name, parent);
        auto* d = go->AddComponent<JudgePerformanceDisplayWidget>();
        d->panel_image = go->AddComponent<Image>();
        d->name_text = Make("Name", go)->AddComponent<TextLabel>();
        d->percentage_text = Make("Percent", go)->AddComponent<TextLabel>();
        d->main_display_image = Make("Icon", go)->AddComponent<Image>();
        d->below_point = &Make("Below", go)->transform();
        return d;
    }

    // The finish with its contest, both runners and the judge panel; then the first frame.
    void Stage(bool withBot = true) {
        GameObject* heroineGo = Make("Heroine");
        heroine = heroineGo->AddComponent<LumetteCharacterControllerWidget>();
        heroine->characterStructureWidget = heroineCharacter = Character(heroineGo, false);
        if (withBot) {
            GameObject* botGo = Make("Bot");
            // Off to the side of the heroine, so a bot that is walked to a judging spot can be
            // told from one left where it stood.
            botGo->transform().localPosition = Vec3(-1.5f, 0, 0);
            bot = botGo->AddComponent<BotControllerWidget>();
            bot->characterStructureWidget = botCharacter = Character(botGo, true);
        }
        GameObject* finish = Make("Finish");
        // The finish lies well ahead of both runners; the judging spots and the podium tip are its
        // children, so their positions count from here.
        finish->transform().localPosition = Vec3(0, 0, 40);
        scenario = finish->AddComponent<JudgePodiumLevelCompleteScenario>();
        for (float x : {-0.6f, 0.6f}) {
            GameObject* spot = Make("JudgeSpot", finish);
            spot->transform().localPosition = Vec3(x, 0, 3);
            scenario->character_judge_standing_points.push_back(&spot->transform());
        }
        scenario->podium_tip = &Make("PodiumTip", finish)->transform();
        scenario->podium_tip->localPosition = Vec3(0, 0, 6);
        GameObject* bfGo = Make("Boyfriend", finish);
        boyfriend = bfGo->AddComponent<BoyfriendCharacterStructureWidget>();
        auto* visual = Make("normal_boyfriend", bfGo)->AddComponent<BoyfriendVisualWidget>();
        visual->itemID = ItemID::normal_boyfriend;
        visual->my_animator = visual->gameObject()->AddComponent<Animator>();
        boyfriend->boyfriendVisualWidgets = {visual};
        boyfriend->Refresh();
        boyfriend->happy_particles = Make("Happy", bfGo)->AddComponent<ParticleSystem>();
        boyfriend->sad_particles = Make("Sad", bfGo)->AddComponent<ParticleSystem>();
        // Looping keeps a started effect playing until a test looks at it seconds later; a short
        // one could have ended by then and look as if it had never started.
        boyfriend->happy_particles->looping = boyfriend->sad_particles->looping = true;
        scenario->boyfriendCharacterStructureWidget = boyfriend;
        trigger = Make("Line", finish)->AddComponent<LevelCompleteTrigger>();
        trigger->levelCompleteScenario = scenario;

        GameObject* panelGo = Make("JudgePanel");
        panel = panelGo->AddComponent<JudgePanelWidget>();
        GameObject* judging = Make("Judging", panelGo);
        panel->judge_performance_panel = judging;
        // The order is fixed: display 0 is the heroine's and display 1 the bot's.
        panel->judgePerformanceDisplayWidgets = {Display(judging, "Mine"), Display(judging, "Theirs")};
        // Three units to either side, so a test can tell a sticker's side by distance and can see
        // when the heroine's display is moved to the middle.
        panel->Display(0)->transform().localPosition = Vec3(-3, 0, 0);
        panel->Display(1)->transform().localPosition = Vec3(3, 0, 0);
        // The template hangs under the panel's root, not under the judging panel, so it isn't
        // counted among the stickers in flight.
        panel->judgement_sticker_template = Display(panelGo, "Sticker");
        panel->failed_text = Make("Failed", panelGo)->AddComponent<TextLabel>();
        scenario->judgePanel = panel;

        // The facts are published here, so a test has to change them before it calls Stage.
        TrackLevel::Set(facts);
        Step(1);
        Advance(0.2f);  // the bot dresses in the starting build first
    }
    std::string Shown(size_t display) { return panel->Display(display)->percentage_text->text; }
    size_t StickersInFlight() {
        // Relies on both displays staying children of the judging panel. The size is unsigned, so
        // with fewer than two children the result would wrap to a huge number instead of going
        // negative.
        return panel->judge_performance_panel->children().size() - 2;  // beside the two displays
    }

    std::shared_ptr<Build> target;
    // SetUp renews just the target, the multiplayer flag and the level number. Any other fact a
    // test changes stays changed through a restart within that test.
    TrackLevelFacts facts;
    // Stage fills these raw pointers, so none may be used before it, and after a TearDown and
    // SetUp inside a test Stage has to run again.
    LumetteCharacterControllerWidget* heroine = nullptr;
    BotControllerWidget* bot = nullptr;
    CharacterStructureWidget* heroineCharacter = nullptr;
    CharacterStructureWidget* botCharacter = nullptr;
    JudgePodiumLevelCompleteScenario* scenario = nullptr;
    BoyfriendCharacterStructureWidget* boyfriend = nullptr;
    LevelCompleteTrigger* trigger = nullptr;
    JudgePanelWidget* panel = nullptr;
    // One entry for each completed level, holding the fraction handed over; its size therefore
    // shows a second hand-over as well as a missing one.
    std::vector<float> completed;
    int failed = 0;
    // Each interface state in the order it was sent, so the front is the one set as judging began
    // and the back is the one the player is left with.
    std::vector<LevelUIState> ui;
};

TEST_F(JudgedContestTest, HigherScoreWinsAndHandsOverItsFraction) {
    Stage();
    // Dressing comes after Stage, whose wait lets the bot put on its starting build first; done
    // earlier, that build would replace this one.
    Dress(heroineCharacter, BodyPartID::bun_hair, BodyPartID::mini_skirt, BodyPartID::santa_hat);
    Dress(botCharacter, BodyPartID::bun_hair, BodyPartID::elsa_skirt, BodyPartID::none);
    // Calls the trigger directly in place of a physical touch, so the runners needn't run the
    // track.
    trigger->RunnerEntered("Player");
    EXPECT_EQ(LevelCompleteScenario::instance.get(), scenario);
    // Level 4 with three names picks index 4 mod 3, which is 1.
    EXPECT_EQ(panel->Display(1)->name_text->text, "Zoe");
    EXPECT_EQ(Shown(0), "0%");
    Advance(2.5f);  // walks, turn, first stickers in the air
    EXPECT_TRUE(panel->judge_performance_panel->activeSelf());
    EXPECT_GT(StickersInFlight(), 0u);
    Advance(6);
    // Head, hair, skirt, hat: the heroine has all four; the bot head and hair of four.
    EXPECT_FLOAT_EQ(scenario->NOTED_PLAYER_SCORE, 100);
    EXPECT_FLOAT_EQ(scenario->NOTED_BOT_SCORE, 50);
    EXPECT_EQ(Shown(0), "100%");
    EXPECT_EQ(Shown(1), "50%");
    // One pair for each of the target's four parts; the hat the bot lacks still belongs to the
    // heroine's hat pair and makes no fifth.
    EXPECT_EQ(scenario->final_judge_list.size(), 4u);
    // A landed sticker leaves the judging panel, so none may remain once the verdict is out.
    EXPECT_EQ(StickersInFlight(), 0u);
    ASSERT_EQ(completed.size(), 1u);
    // The hand-over is a fraction: a score of 100 becomes 1.
    EXPECT_FLOAT_EQ(completed[0], 1.f);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(scenario->outcome(), JudgePodiumLevelCompleteScenario::Outcome::won);
    EXPECT_TRUE(BodyOf(botCharacter).IsTriggerSet("cry"));
    EXPECT_TRUE(boyfriend->happy_particles->isPlaying());
    EXPECT_FALSE(boyfriend->sad_particles->isPlaying());
    EXPECT_TRUE(scenario->BoyfriendAnimator()->IsTriggerSet("hug_victory"));
    // From the verdict to the hand-over no retry button can be reached.
    ASSERT_FALSE(ui.empty());
    EXPECT_FALSE(ui.back().retry_shown);
    EXPECT_FALSE(ui.back().retry_top_shown);
    // The heroine ends at the podium.
    EXPECT_NEAR(glm::length(heroine->transform().position() - scenario->podium_tip->position()), 0, 1e-3f);
}

TEST_F(JudgedContestTest, TieAndBotAheadBothLose) {
    struct Case {
        BodyPartID botSkirt;
        bool botDances;
    };
    // The heroine has head and hair right, 50. With the same skirt the bot also has 50, a tie;
    // with the target's skirt it has 75.
    for (Case c : {Case{BodyPartID::elsa_skirt, false}, Case{BodyPartID::mini_skirt, true}}) {
        SCOPED_TRACE(c.botDances ? "bot ahead" : "tie");
        // The framework has already run SetUp once, so each round begins by taking that stage
        // down. The last round's stage is left to the framework's own TearDown.
        TearDown();
        SetUp();
        Stage();
        Dress(heroineCharacter, BodyPartID::bun_hair, BodyPartID::elsa_skirt, BodyPartID::none);
        Dress(botCharacter, BodyPartID::bun_hair, c.botSkirt, BodyPartID::none);
        trigger->RunnerEntered("Player");
        Advance(9);
        EXPECT_EQ(failed, 1);
        EXPECT_TRUE(completed.empty());
        EXPECT_EQ(panel->failed_text->text, "FAILED");
        // Hidden while judged, the top retry is the way on once the contest is lost.
        ASSERT_GE(ui.size(), 2u);
        EXPECT_FALSE(ui.front().retry_top_shown);
        EXPECT_TRUE(ui.back().retry_top_shown);
        EXPECT_TRUE(BodyOf(heroineCharacter).IsTriggerSet("cry"));
        EXPECT_TRUE(scenario->BoyfriendAnimator()->IsTriggerSet("cry"));
        EXPECT_TRUE(boyfriend->sad_particles->isPlaying());
        // The bot dances when it is really ahead. On a tie the heroine loses, but the bot has not
        // won either, so both cry.
        EXPECT_EQ(BodyOf(botCharacter).IsTriggerSet("dance"), c.botDances);
        EXPECT_EQ(BodyOf(botCharacter).IsTriggerSet("cry"), !c.botDances);
        if (c.botDances) {
            EXPECT_EQ(BodyOf(botCharacter).GetInteger("selected_dance"), 0);
        }
    }
}

TEST_F(JudgedContestTest, RuinedOutfitRescoreTurnsALossIntoAWin) {
    Stage();
    // Head and hair give the heroine 50, and the bot's matching skirt gives it 75, so the first
    // verdict is a loss that a shift of 20 points each way can turn.
    Dress(heroineCharacter, BodyPartID::bun_hair, BodyPartID::elsa_skirt, BodyPartID::none);
    Dress(botCharacter, BodyPartID::bun_hair, BodyPartID::mini_skirt, BodyPartID::none);
    trigger->RunnerEntered("Player");
    Advance(9);
    ASSERT_EQ(failed, 1);
    // Kept before the re-score runs, so the expected values below come from the first verdict.
    float player = scenario->NOTED_PLAYER_SCORE, rival = scenario->NOTED_BOT_SCORE;
    ASSERT_LT(player, rival);
    // The failed screen's offer runs the re-score on a longer-lived owner.
    auto* hub = Make("Hub")->AddComponent<JudgePanelWidget>();
    // The routine belongs to the scenario but runs on another object, so it doesn't depend on the
    // scenario's own routines. The panel widget serves here merely as something that can run one.
    hub->StartRoutine(scenario->RescoreAfterRuinRoutine());
    // Long enough for stickers to be in the air and short enough that some haven't landed, since
    // landed ones leave the panel.
    Advance(1);
    int checked = 0;
    // Forced stickers: every one on the heroine's side green, on the bot's red.
    for (GameObject* sticker : panel->judge_performance_panel->children()) {
        auto* d = sticker->GetComponent<JudgePerformanceDisplayWidget>();
        // The two displays are children of the same panel and must be skipped, as must hidden
        // stickers, whose colour nobody sees.
        if (d == panel->Display(0) || d == panel->Display(1) || !sticker->activeSelf()) continue;
        // A sticker doesn't say whose it is, so the nearer landing point decides.
        bool mine =
            glm::length(sticker->transform().position() - panel->Display(0)->below_point->position()) <
            glm::length(sticker->transform().position() - panel->Display(1)->below_point->position());
        // The green channel alone tells the verdicts apart: 1 on a green sticker, 0 on a red one.
        EXPECT_EQ(d->panel_image->color.g, mine ? 1.f : 0.f);
        ++checked;
    }
    // Without this the test would pass with no sticker examined at all.
    EXPECT_GT(checked, 0);
    Advance(6);
    // Exactly one entry: the first verdict went to the fail link, and the re-score completes the
    // level once.
    ASSERT_EQ(completed.size(), 1u);
    // With 50 against 75 this is 70 / 100, so 0.7, and the displays end on 70% and 55%.
    EXPECT_FLOAT_EQ(completed[0], (player + 20) / 100);
    EXPECT_EQ(Shown(0), contest::PercentText(player + 20));
    EXPECT_EQ(Shown(1), contest::PercentText(rival - 20));
}

TEST_F(JudgedContestTest, ForcedPercentageCountsForTheHeroineOnly) {
    GameObject* levelGo = Make("lvl_test");
    auto* level = levelGo->AddComponent<LevelInstanceManager>();
    // Set on the level before Stage, so the forced value is in place when the scores are asked
    // for.
    level->force_set_final_percentage = true;
    level->final_percentage = 200;
    Stage();
    Dress(heroineCharacter, BodyPartID::none, BodyPartID::none, BodyPartID::none);
    Dress(botCharacter, BodyPartID::bun_hair, BodyPartID::mini_skirt, BodyPartID::santa_hat);
    heroineCharacter->extra_performance_percentage = 5;
    // By her outfit she would have 25. The forced 200 takes its place and her extra 5 is added on
    // top.
    EXPECT_FLOAT_EQ(scenario->GetSuccessPercentage(*heroineCharacter).success_percentage, 205);
    // The bot has all four parts right and keeps its own 100, untouched by the forced value.
    EXPECT_FLOAT_EQ(scenario->GetSuccessPercentage(*botCharacter).success_percentage, 100);
    // A grown head is one wrong entry more for whoever has it.
    botCharacter->body->head_scaler_bone->localScale = Vec3(1.3f);
    // This local hides the fixture's bot pointer for the rest of the test.
    auto bot = scenario->GetSuccessPercentage(*botCharacter);
    // Four correct out of four parts plus one changed proportion, 4 of 5.
    EXPECT_FLOAT_EQ(bot.success_percentage, 80);
    // Changed proportions stand before the outfit's entries in the list and carry the name of the
    // scaled bone.
    EXPECT_EQ(bot.judge_parts_list.front().part_name, "HeadScaler");
}

TEST_F(JudgedContestTest, FreeDressUpSkipsJudgingAndCompletesWithOneAfterThePhoto) {
    facts.dress_up_mode = TrackLevelFacts::DressUp::freely_choose;
    std::string photo;
    std::function<void()> answer;
    ScenarioLinks::Get().openConversation = [&](const ConversationRequest& r) {
        EXPECT_EQ(r.words, "You look so beautiful. Let's take a picture to remember this moment");
        EXPECT_EQ(r.answer, "Yes!");
        // The answer is kept instead of called, so the test can look at the contest while it waits
        // for the player.
        answer = r.answered;
    };
    ScenarioLinks::Get().takePhoto = [&](const std::string& name, std::function<void(bool)> done) {
        photo = name;
        done(false);  // a failed photo still completes the level
    };
    Stage();
    // Judged, she would lose with 25 against the bot's 100, so a completed level proves that no
    // judging took place.
    Dress(heroineCharacter, BodyPartID::none, BodyPartID::none, BodyPartID::none);
    Dress(botCharacter, BodyPartID::bun_hair, BodyPartID::mini_skirt, BodyPartID::santa_hat);
    trigger->RunnerEntered("Player");
    Advance(5);
    ASSERT_TRUE(answer);
    // The conversation is open, and nothing may be handed over until it is answered.
    EXPECT_TRUE(completed.empty());
    answer();
    answer();  // a second tap takes no second photo
    Advance(2);
    EXPECT_EQ(photo, "photo_1.dat");
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_FLOAT_EQ(completed[0], 1.f);
    EXPECT_FLOAT_EQ(scenario->NOTED_PLAYER_SCORE, 100);  // the noted score is the one handed over
    EXPECT_FALSE(panel->judge_performance_panel->activeSelf());
    // Together with the hidden panel this shows the sticker phase was skipped, not just run out of
    // sight.
    EXPECT_EQ(scenario->fished_sticker_count, 0);
    ASSERT_FALSE(ui.empty());
    EXPECT_FALSE(ui.back().retry_shown || ui.back().retry_top_shown);
}

TEST_F(JudgedContestTest, SoloLevelJudgesTheBotWhereItStandsAndNamesSafely) {
    facts.multiplayer = false;
    facts.level_ID = -1;
    Stage();
    // Taken after Stage and before the finish, so any walk caused by the contest would show as a
    // difference.
    Vec3 botStart = bot->transform().position();
    Dress(heroineCharacter, BodyPartID::bun_hair, BodyPartID::none, BodyPartID::none);
    Dress(botCharacter, BodyPartID::none, BodyPartID::none, BodyPartID::none);
    trigger->RunnerEntered("Player");
    // Crossing the line twice must not start a second contest; the single hand-over at the end of
    // the test proves it.
    trigger->RunnerEntered("Player");
    Advance(9);
    // Level -1 wraps to the last of the three names instead of reading before the list.
    EXPECT_EQ(panel->Display(1)->name_text->text, "Lily");
    EXPECT_NEAR(glm::length(bot->transform().position() - botStart), 0, 1e-4f);
    // The undressed bot still has its head right, which is worth 25.
    EXPECT_GT(scenario->NOTED_BOT_SCORE, 0);  // judged all the same
    EXPECT_EQ(completed.size(), 1u);
}

TEST_F(JudgedContestTest, WithoutARivalOnlyTheHeroinesScoreShowsAndItsStickersFillIt) {
    for (bool multiplayer : {false, true}) {
        SCOPED_TRACE(multiplayer ? "with a rival" : "alone");
        TearDown();
        SetUp();
        // Has to follow SetUp, which turns multiplayer back on, and come before Stage, which
        // publishes the facts.
        facts.multiplayer = multiplayer;
        Stage();
        Dress(heroineCharacter, BodyPartID::bun_hair, BodyPartID::mini_skirt, BodyPartID::santa_hat);
        trigger->RunnerEntered("Player");
        Advance(2.5f);
        // Alone she stands in the middle of the panel; beside a rival each keeps its own side.
        EXPECT_EQ(panel->Display(1)->gameObject()->activeSelf(), multiplayer);
        EXPECT_FLOAT_EQ(panel->Display(0)->transform().localPosition.x, multiplayer ? -3.f : 0.f);
        Advance(6);
        // Every sticker that flew landed on a shown display, and the running score reached the full one.
        const size_t pairs = scenario->final_judge_list.size();
        ASSERT_GT(pairs, 0u);
        // With a rival each pair sends one sticker to either side; alone just the heroine's fly.
        // Counting stickers for a hidden display would leave the running score waiting for ones
        // that never land.
        EXPECT_EQ(scenario->fished_sticker_count, static_cast<int>(multiplayer ? 2 * pairs : pairs));
        // The progress must be worked out from the stickers that fly, or a solo contest would stop
        // at half and show 50% instead of 100%.
        EXPECT_FLOAT_EQ(scenario->judge_progress, 1.f);
        EXPECT_EQ(Shown(0), "100%");
        ASSERT_EQ(completed.size(), 1u);
    }
}

// A pet the heroine rides, with the look it wears.
class PetMount : public Component, public ICharacterMount {
    LUMETTE_COMPONENT(PetMount)
public:
    MountID GetMountID() const override { return MountID::alpaca; }
    Transform* RiderPoint() override { return &transform(); }
    void ShowMount() override {}
    void HideMount() override {}
    void SetSpeedBlend(float) override {}
    void TakeMountPart(int) override {}
    void TakeSkinColor(StandardColor) override {}
    // The parts are deliberately not in rising order: the saved look is compared with the same
    // order, so sorting them on the way would fail the test. Mount, parts and skin colour together
    // make up the look that is saved; the empty methods play no part in it.
    std::vector<int> ActiveMountPartIDs() const override { return {7, 3}; }
    StandardColor SkinColor() const override { return StandardColor::pink; }
};

TEST(MountLooks, EachMountKeepsItsLooksAndTheActiveOneIsACopy) {
    SaveData save;
    MountData first(MountID::alpaca, {static_cast<MountPartID>(1)}, StandardColor::pink);
    MountData second(MountID::alpaca, {static_cast<MountPartID>(2)}, StandardColor::blue);
    MountData other(MountID::turtle, {}, StandardColor::none);
    // A new collection takes its first look as active even unasked, but it is not the latest look then.
    save.AddMountData(first, false);
    ASSERT_EQ(save.mountCollectionDatas.size(), 1u);
    EXPECT_EQ(save.mountCollectionDatas[0].ACTIVE_MOUNT_DAT, first);
    EXPECT_EQ(save.mountCollectionDatas[0].mountDatas, std::vector<MountData>{first});
    EXPECT_EQ(save.MOST_RECENT_mountData, MountData{});
    // Passing true makes the look both the active one of its mount and the most recent of all.
    save.AddMountData(second, true);
    save.AddMountData(other, false);
    // Both alpaca looks share one collection, and the turtle opens a second.
    ASSERT_EQ(save.mountCollectionDatas.size(), 2u);
    EXPECT_EQ(save.mountCollectionDatas[0].ACTIVE_MOUNT_DAT, second);
    EXPECT_EQ(save.mountCollectionDatas[0].mountDatas.size(), 2u);
    // Adding the turtle with false leaves the most recent look alone, even though it became active
    // in its own new collection.
    EXPECT_EQ(save.MOST_RECENT_mountData, second);
    EXPECT_EQ(save.mountCollectionDatas[1].ACTIVE_MOUNT_DAT, other);
}

TEST_F(JudgedContestTest, APetDressedInItsLevelIsSavedAsItsActiveLookOnlyThere) {
    for (auto mode : {TrackLevelFacts::Mode::quillomar, TrackLevelFacts::Mode::dress_your_pet}) {
        SCOPED_TRACE(static_cast<int>(mode));
        TearDown();
        SetUp();
        // Must exist before the heroine crosses the line, since the look is saved into it at that
        // moment.
        SaveDataManager saves(SaveCipherSettings::Load(world().content()));
        facts.game_mode = mode;
        Stage();
        auto* pet = Make("Alpaca", heroineCharacter->gameObject())->AddComponent<PetMount>();
        heroineCharacter->active_mount = static_cast<ICharacterMount*>(pet);
        // No time is advanced after this: the look is stored as the line is crossed, not after the
        // judging.
        trigger->RunnerEntered("Player");
        // A second manager loads the save afresh, which shows that the look was written out and
        // not just kept in memory.
        SaveDataManager reader(SaveCipherSettings::Load(world().content()));
        reader.loadGame();
        // Creating the reader makes it the current manager, so the pointer is set back to the one
        // the contest saved into.
        SaveDataManager::saveDataManager = &saves;
        // In any other mode the ridden pet leaves no trace in the save, so there is nothing
        // further to compare.
        if (mode != TrackLevelFacts::Mode::dress_your_pet) {
            EXPECT_TRUE(saves.save_data.mountCollectionDatas.empty());
            continue;
        }
        // The same mount, part order and colour that the pet above reports.
        MountData look(MountID::alpaca, {static_cast<MountPartID>(7), static_cast<MountPartID>(3)},
                       StandardColor::pink);
        EXPECT_EQ(saves.save_data.MOST_RECENT_mountData, look);
        ASSERT_EQ(reader.save_data.mountCollectionDatas.size(), 1u);
        EXPECT_EQ(reader.save_data.mountCollectionDatas[0].ACTIVE_MOUNT_DAT, look);
    }
}

}  // namespace
}  // namespace lumette

namespace lumette {
namespace {

class HubLinksTest : public TestWorld {};

TEST_F(HubLinksTest, WithoutInstalledLinksTheHubShowsTheInterface) {
    // Removes links an earlier test may have installed, so the state has to reach the hub by the
    // default path.
    ScenarioLinks::Reset();
    GameObject* go = Make("Hub");
    auto* hub = go->AddComponent<AssetsManager>();
    hub->retry_button = Make("Retry", go)->AddComponent<Button>();
    hub->retry_button_TOP = Make("RetryTop", go)->AddComponent<Button>();
    hub->level_number_text = Make("Level", go)->AddComponent<TextLabel>();
    // One frame lets the new hub start before a state is sent to it.
    Step();
    // The state of a lost contest: of the three elements just the top retry is shown.
    ScenarioLinks::Get().LevelUI(ExtraUIState(true, false, true));
    EXPECT_FALSE(hub->retry_button->gameObject()->activeSelf());
    EXPECT_TRUE(hub->retry_button_TOP->gameObject()->activeSelf());
    EXPECT_FALSE(hub->level_number_text->gameObject()->activeSelf());
    // The state of a won contest swaps the top retry for the level number, so both must really be
    // switched and not merely keep their earlier setting.
    ScenarioLinks::Get().LevelUI(ExtraUIState(false, true));
    EXPECT_FALSE(hub->retry_button->gameObject()->activeSelf());
    EXPECT_FALSE(hub->retry_button_TOP->gameObject()->activeSelf());
    EXPECT_TRUE(hub->level_number_text->gameObject()->activeSelf());
}

}  // namespace
}  // namespace lumette
