#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/render/MeshRenderer.h"
#include "engine/spline/Spline.h"

#include "game/character/BodyPartWidgets.h"
#include "game/character/CharacterStructureWidget.h"
#include "game/runners/BotChoiceWidget.h"
#include "game/runners/CharacterBridge.h"
#include "game/shared/ReachedLedger.h"
#include "game/track/ChoiceMetaDataWidget.h"
#include "game/track/PartsItemWidget.h"
#include "game/track/PatternLayoutWidget.h"
#include "game/track/ScissorsWidget.h"
#include "game/track/TrackFixture.h"
#include "game/track/TrackMechanisms.h"

namespace lumette {
namespace {

class MechanismTest : public TrackTest {
protected:
    HairWidget* Hair() { return character_bridge::ActiveHair(runner->characterStructureWidget.get()); }
    std::string LastSound() const {
        for (auto it = RunFeedback::Recent().rbegin(); it != RunFeedback::Recent().rend(); ++it)
            if (it->kind == "sound") return it->what;
        return {};
    }
};

TEST_F(MechanismTest, ScissorsCutHerHairOffAndAreBadWhenTheLookWantsHair) {
    starting->hair_id = BodyPartID::bella_hair;
    Heroine();
    Managers();
    MakeLayout();
    auto* scissors = Plain("Scissors")->AddComponent<ScissorsWidget>();
    Begin();
    ASSERT_TRUE(Hair());
    EXPECT_FALSE(scissors->IsGood());  // the asked look has bun hair

    scissors->RunnerEntered("Player");
    EXPECT_EQ(LastSound(), "negative_sound");
    EXPECT_TRUE(scissors->cutting());
    EXPECT_TRUE(Hair());  // still flying to her head
    Advance(ScissorsWidget::kFlySeconds + ScissorsWidget::kSnipSeconds + 0.1f);
    EXPECT_FALSE(Hair());
    EXPECT_EQ(character_bridge::WorkingBuild(runner->characterStructureWidget.get())->hair_id,
              BodyPartID::none);
    EXPECT_TRUE(scissors->gameObject()->activeSelf());  // the finish lingers a moment
    Advance(ScissorsWidget::kLingerSeconds + 0.1f);
    EXPECT_FALSE(scissors->gameObject()->activeSelf());
    scissors->RunnerEntered("Player");  // used up: nothing more
    EXPECT_TRUE(log.Contains("ScissorsWidget TARGET"));
}

TEST_F(MechanismTest, ScissorsUsedUpByTheBotOrMeetingABaldHeroineCutNothing) {
    target->hair_id = BodyPartID::none;
    starting->hair_id = BodyPartID::bella_hair;
    Heroine();
    Managers();
    MakeLayout();
    auto* first = Plain("First")->AddComponent<ScissorsWidget>();
    auto* second = Plain("Second")->AddComponent<ScissorsWidget>();
    Begin();
    EXPECT_TRUE(first->IsGood());  // the look is bald: cutting helps

    first->RunnerEntered("Bot");
    first->RunnerEntered("Player");
    Advance(1.5f);
    EXPECT_TRUE(first->used());
    EXPECT_TRUE(Hair());  // the bot went through first: her hair stays

    character_bridge::CutHair(runner->characterStructureWidget.get());
    second->RunnerEntered("Player");
    EXPECT_EQ(LastSound(), "positive_sound");
    EXPECT_FALSE(second->cutting());
    EXPECT_FALSE(second->gameObject()->activeSelf());  // nothing to cut: gone at once
}

TEST_F(MechanismTest, CubeGridFillsRowByLayerByColumnAndStopsWhenFull) {
    EXPECT_EQ(*CubeGridPlace(0, 2, 2, 2, 1), Vec3(0, 0, 0));
    EXPECT_EQ(*CubeGridPlace(1, 2, 2, 2, 1), Vec3(1, 0, 0));
    EXPECT_EQ(*CubeGridPlace(2, 2, 2, 2, 1), Vec3(0, 0, 1));
    EXPECT_EQ(*CubeGridPlace(4, 2, 2, 2, 0.5f), Vec3(0, 0.5f, 0));
    EXPECT_EQ(*CubeGridPlace(7, 2, 2, 2, 1), Vec3(1, 1, 1));
    EXPECT_FALSE(CubeGridPlace(8, 2, 2, 2, 1));
    EXPECT_FALSE(CubeGridPlace(0, 0, 2, 2, 1));

    for (int count : {5, 9}) {
        GameObject* go = Make("Grid");
        auto* pattern = go->AddComponent<PatternLayoutWidget>();
        pattern->patternType = PatternType::cube_grid;
        pattern->width = pattern->depth = pattern->height = 2;
        pattern->distance_between_things = 1;
        pattern->pos_offset = Vec3(0, 0.5f, 0);
        std::vector<GameObject*> kids;
        for (int i = 0; i < count; ++i) {
            kids.push_back(Make("Coin", go));
            kids.back()->transform().localPosition = Vec3(9, 9, 9);
        }
        Step(1);
        EXPECT_EQ(pattern->instantiated_things.size(), std::min<size_t>(count, 8));
        EXPECT_EQ(kids[4]->transform().localPosition, Vec3(0, 1.5f, 0));
        if (count == 9) {
            EXPECT_EQ(kids[8]->transform().localPosition, Vec3(9, 9, 9));
        }
    }
}

TEST_F(MechanismTest, CurvePatternFollowsTheTrackAndItsOffsetMovesSmoothly) {
    Heroine();
    Managers();
    MakeLayout();
    StraightRoad();
    GameObject* row = Plain("Row");
    row->AddComponent<LayoutDataWidget>()->section_length = 2;
    auto* pattern = row->AddComponent<PatternLayoutWidget>();
    pattern->distance_between_things = 0.1f;
    pattern->layout_curve = AnimationCurve::Linear(0, 0, 1, 1);  // sideways by the child's curve time
    std::vector<GameObject*> kids;
    for (int i = 0; i < 10; ++i) kids.push_back(Make("Coin", row));
    Begin();
    ASSERT_EQ(pattern->instantiated_things.size(), 10u);
    Vec3 first = kids[0]->transform().position(), last = kids[9]->transform().position();
    EXPECT_NEAR(last.z - first.z, 0.9f, 1e-3f);
    EXPECT_NEAR(first.y, PatternLayoutWidget::kRaise, 1e-4f);
    EXPECT_NEAR(last.x - first.x, 0.9f, 1e-3f);  // curve time 0.1 per child, one unit per unit of time

    pattern->MovePosOffset(Vec3(0, 2, 0));
    Advance(0.1f);
    pattern->MovePosOffset(Vec3(0, 1, 0));  // replaces the first move, from where it got to
    float from = pattern->pos_offset.y;
    EXPECT_GT(from, 0.0f);
    EXPECT_LT(from, 2.0f);
    Advance(PatternLayoutWidget::kOffsetMoveSeconds + 0.05f);
    EXPECT_FLOAT_EQ(pattern->pos_offset.y, 1.0f);
    EXPECT_NEAR(kids[0]->transform().position().y, PatternLayoutWidget::kRaise + 1, 1e-4f);
    EXPECT_FLOAT_EQ(SmoothStep01(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(SmoothStep01(2.0f), 1.0f);
}

TEST_F(MechanismTest, PressureButtonFiresOnceForTheHeroineOnly) {
    GameObject* go = Make("Button");
    auto* button = go->AddComponent<PhysicalButtonWidget>();
    GameObject* top = Make("Top", go);
    top->transform().localPosition = Vec3(0.1f, 0.2f, 0.3f);
    button->switch_moveable_Section = &top->transform();
    int fired = 0;
    button->triggered_events.runtime.Add(go, [&] { ++fired; });
    Step(1);
    button->RunnerEntered("Bot");
    EXPECT_EQ(fired, 0);
    button->RunnerEntered("Player");
    button->RunnerEntered("Player");
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(top->transform().localPosition, Vec3(0.1f, 0, 0.3f));
    EXPECT_EQ(LastSound(), "physical_button_pressed_sound");
}

TEST_F(MechanismTest, PressingTheButtonLowersTheCoinsHungOverTheRoad) {
    GameObject* element = Make("ButtonCoins");
    auto* button = Make("Button", element)->AddComponent<PhysicalButtonWidget>();
    GameObject* coins = Make("Coins", element);
    auto* grid = coins->AddComponent<PatternLayoutWidget>();
    grid->patternType = PatternType::cube_grid;
    grid->depth = 3;
    grid->distance_between_things = 0.7f;
    grid->pos_offset = Vec3(0, 2.4f, 0);
    GameObject* last = nullptr;
    for (int i = 0; i < 3; ++i) last = Make("Coin", coins);
    button->triggered_events.calls.push_back({coins, "PatternLayoutWidget.LowerToGround", Json()});
    Step(1);
    EXPECT_LT(glm::distance(last->transform().localPosition, Vec3(0, 2.4f, 1.4f)), 1e-4f);
    button->RunnerEntered("Player");
    Advance(PatternLayoutWidget::kOffsetMoveSeconds + 0.05f);
    EXPECT_LT(glm::distance(last->transform().localPosition, Vec3(0, 0, 1.4f)), 1e-4f);
}

TEST_F(MechanismTest, SpinnersAndConveyorsTurnAtTheirPace) {
    auto* spinner = Make("Spinner")->AddComponent<Spinner>();
    Step(1);
    float start = spinner->angle();
    Advance(1.0f);
    float turned = std::fmod(spinner->angle() - start + 360.0f, 360.0f);
    EXPECT_TRUE(turned < 0.5f || turned > 359.5f) << turned;

    GameObject* go = Make("Conveyor");
    auto* conveyor = go->AddComponent<CircularConveyorWidget>();
    GameObject* holder = Make("Holder", go);
    conveyor->rotated_content_holder = &holder->transform();
    conveyor->speed = 0.5f;
    Step(1);
    Quat before = holder->transform().localRotation;
    Advance(1.0f);
    Vec3 ahead = glm::inverse(before) * holder->transform().localRotation * Vec3(0, 0, 1);
    EXPECT_NEAR(ahead.z, -1.0f, 0.05f);  // half a revolution a second
    EXPECT_EQ(SteadyTurn(Vec3(0, 360, 0), 0.5f, 1), Vec3(0, 180, 0));
}

TEST_F(MechanismTest, ConveyorLaneCopyLeavesItsPickUpsToTheBotsZone) {
    GameObject* go = Make("Conveyor");
    auto* conveyor = go->AddComponent<CircularConveyorWidget>();
    auto* record = go->AddComponent<ChoiceMetaDataWidget>();
    conveyor->choiceMetaDataWidget = record;
    GameObject* zone = Make("Zone", go);
    conveyor->botChoiceWidget = zone->AddComponent<BotChoiceWidget>();
    std::vector<PartsItemWidget*> items;
    for (int i = 0; i < 3; ++i) {
        GameObject* point = Make("Point", go);
        conveyor->placement_points.emplace_back(&point->transform());
        items.push_back(Make("Item", point)->AddComponent<PartsItemWidget>());
    }
    Step(1);
    EXPECT_EQ(conveyor->botChoiceWidget->partsItemWidgets.size(), 3u);
    record->is_bot_choice = true;
    conveyor->Init();
    for (auto* item : items) EXPECT_FALSE(item->collider_enabled);
}

TEST(ClipBlend, EasesOnceToThePlayedPoseOrThereAndBackEachCycle) {
    struct Case {
        float time;
        bool loop;
        float blend;
    };
    for (const Case& c : {Case{0, false, 0}, Case{0.5f, false, 0.5f}, Case{1, false, 1}, Case{3, false, 1},
                          Case{-1, false, 0}, Case{0.25f, true, 0.5f}, Case{0.5f, true, 1}, Case{1, true, 0},
                          Case{1.5f, true, 1}, Case{NAN, false, 1}, Case{NAN, true, 0}})
        EXPECT_NEAR(ClipBlend(c.time, c.loop), c.blend, 1e-5f) << c.time << (c.loop ? " looping" : " once");
    EXPECT_LT(ClipBlend(0.1f, false), 0.1f) << "eased: slow at the start";
}

TEST_F(MechanismTest, TheDrawingOrderIsSetOnTheFirstFrameOnTheNamedRendererOrItsOwn) {
    GameObject* pool = Make("Pool");
    auto* own = pool->AddComponent<MeshRenderer>();
    auto* order = pool->AddComponent<SortingLayerWidget>();
    GameObject* other = Make("Other");
    auto* named = other->AddComponent<MeshRenderer>();
    auto* far = Make("Setter")->AddComponent<SortingLayerWidget>();
    far->my_renderer = named;
    far->sorting_order = 3;
    EXPECT_EQ(own->sortingOrder, 0);
    Step(1);
    EXPECT_EQ(own->sortingOrder, -10) << "the default order draws it under the other see-through surfaces";
    EXPECT_EQ(named->sortingOrder, 3);
    order->sorting_order = -4;  // changed later: applied again
    order->Apply();
    EXPECT_EQ(own->sortingOrder, -4);
    Make("Bare")->AddComponent<SortingLayerWidget>();
    Step(1);  // nothing to order: logged, nothing breaks
    EXPECT_TRUE(log.ContainsPart("SortingLayerWidget Bare: no renderer"));
}

TEST_F(MechanismTest, AnAuthoredCallPlaysTheClipAndTheClipMovesItsPieceFromRest) {
    GameObject* fountain = Make("Fountain");
    auto* clips = fountain->AddComponent<Animation>();
    clips->clips = {{"idle", 1, true, ""}, {"jet_rise", 1, false, ""}};
    GameObject* jet = Make("Jet", fountain);
    jet->transform().localPosition = Vec3(0, -0.3f, 0);
    auto* player = fountain->AddComponent<AnimationPlayerWidget>();
    player->animated = &jet->transform();
    player->played_offset = Vec3(0, 1.2f, 0);
    player->played_degrees = Vec3(0, 90, 0);
    // Wired from a pressure button, as content does.
    auto* button = Make("Button")->AddComponent<PhysicalButtonWidget>();
    button->triggered_events.calls.push_back({fountain, "AnimationPlayerWidget.Play", Json("jet_rise")});
    Step(1);
    EXPECT_EQ(jet->transform().localPosition, Vec3(0, -0.3f, 0)) << "at rest until played";
    button->RunnerEntered("Player");
    EXPECT_TRUE(clips->IsPlaying("jet_rise"));
    Advance(0.5f);
    EXPECT_NEAR(jet->transform().localPosition.y, 0.3f, 0.08f) << "half way through the clip";
    Advance(1);
    EXPECT_NEAR(jet->transform().localPosition.y, 0.9f, 1e-4f) << "played: it stays up";
    EXPECT_NEAR(glm::degrees(glm::angle(jet->transform().localRotation)), 90, 0.1f);
    EXPECT_GE(ReachedLedger::Count("animation_player"), 1);

    // A name the animation lacks plays its default clip (the first), and says so.
    player->Play("splash");
    EXPECT_TRUE(clips->IsPlaying("idle"));
    EXPECT_TRUE(log.ContainsPart("no clip \"splash\""));
    player->Play("");
    EXPECT_TRUE(clips->IsPlaying("idle"));
    // Nothing to play: logged, no crash.
    Make("Empty")->AddComponent<AnimationPlayerWidget>()->Play("jet_rise");
    EXPECT_TRUE(log.ContainsPart("AnimationPlayerWidget Empty: no animation"));
}

}  // namespace
}  // namespace lumette
