/*
 * Lets a track test assemble its own small level: each builder makes one group of objects, keeps
 * the main component in a member and leaves the fine tuning to the test. The builders depend on
 * each other. MakeLayout comes first, because the rows, the plain elements and the finish line
 * hang under its object and StraightRoad writes to its layout. Heroine comes before Bot and
 * Managers, which copy the runner pointer at the moment they are called. Begin goes last, since it
 * hands over the level facts and starts the world moving.
 */
#pragma once
// A small track built in code: rows of gates and pick-ups under a layout, the heroine and the bot.
#include <memory>

#include "engine/spline/Spline.h"
#include "game/character/BodyPartWidget.h"
#include "game/character/BodyPartsDatabase_SO.h"
#include "game/character/CharacterStructureWidget.h"
#include "game/outcome/LevelCompleteTrigger.h"
#include "game/runners/BotChoiceWidget.h"
#include "game/runners/BotControllerWidget.h"
#include "game/runners/CharacterBridge.h"
#include "game/runners/GamePlayManager.h"
#include "game/runners/LumetteCharacterControllerWidget.h"
#include "game/runners/RunCoins.h"
#include "game/runners/TouchInteractionWidget.h"
#include "game/scenario/JudgePodiumLevelCompleteScenario.h"
#include "game/shared/CharacterStructureBuildData_SO.h"
#include "game/shared/TrackLevel.h"
#include "game/track/ChoiceMetaDataWidget.h"
#include "game/track/GateWidget.h"
#include "game/track/LayoutDataWidget.h"
#include "game/track/LayoutWidget.h"
#include "game/track/MoneyItemWidget.h"
#include "game/track/PartsItemWidget.h"
#include "game/track/RunFeedback.h"
#include "support/TestWorld.h"

namespace lumette {

class TrackTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // Coins and recent feedback are static state that would carry over from one test to the
        // next, so every test starts with a local purse of 100 and an empty feedback record.
        RunCoins::SetStore(nullptr, nullptr);
        RunCoins::ResetLocal(100);
        RunCoins::BeginRun();
        RunFeedback::ClearRecent();
        target = std::make_shared<CharacterStructureBuildData_SO>();
        target->hair_id = BodyPartID::bun_hair;
        target->head_id = BodyPartID::normal_head;
        // The start sets only the head, the same one as the target, so the hair is what the target
        // asks for beyond it.
        starting = std::make_shared<CharacterStructureBuildData_SO>();
        starting->head_id = BodyPartID::normal_head;
        facts.target = target;
        facts.starting = starting;
        facts.catalogue = world().content().Load<BodyPartsDatabase_SO>("body_parts");
        facts.multiplayer = true;
        facts.level_ID = 4;
    }
    void TearDown() override {
        // Begin leaves the facts in static state, which the next test must not find.
        TrackLevel::Clear();
        TestWorld::TearDown();
    }

    // The layout and its managers; call Build() after adding elements.
    GameObject* MakeLayout() {
        layoutGo = Make("Layout");
        layout = layoutGo->AddComponent<LayoutWidget>();
        // The runners start at the layout's origin; the elements begin a little ahead of them.
        layoutGo->AddComponent<LayoutDataWidget>()->distance_from_start_on_external_spline = kStart;
        return layoutGo;
    }
    // Makes one choice between two gates of the same part type: the good part on the left at x
    // -0.6, the bad one on the right at 0.6. The offsets are local to the row, so the gates follow
    // wherever the row is placed.
    GameObject* GateRow(BodyPartType type, BodyPartID good, BodyPartID bad) {
        GameObject* row = Make("Row", layoutGo);
        for (int i = 0; i < 2; ++i) {
            GameObject* g = Make(i == 0 ? "Left" : "Right", row);
            g->transform().localPosition = Vec3(i == 0 ? -0.6f : 0.6f, 0, 0);
            auto* gate = g->AddComponent<GateWidget>();
            gate->gateType = GateType::BODY_PART_SELECT;
            gate->bodyPartType = type;
            gate->bodyPartID = i == 0 ? good : bad;
        }
        return row;
    }
    GameObject* Plain(const std::string& name) { return Make(name, layoutGo); }
    // A straight road of `length` along z under the layout.
    void StraightRoad(float length = 100) {
        GameObject* road = Make("Road");
        auto* spline = road->AddComponent<Spline>();
        // With two points and a linear spline, distance along the road equals z, which keeps
        // expected positions easy to work out.
        spline->SetType(SplineType::linear);
        spline->SetPointPositions({Vec3(0, 0, 0), Vec3(0, 0, length)});
        layout->splineComputer = road;
    }

    GameObject* Heroine() {
        GameObject* go = Make("Heroine");
        runner = go->AddComponent<LumetteCharacterControllerWidget>();
        // The structure widget and the Player tag sit on a child, while the controller stays on
        // the parent.
        GameObject* body = Make("Body", go);
        body->tag = "Player";
        runner->characterStructureWidget = body->AddComponent<CharacterStructureWidget>();
        return go;
    }
    GameObject* Bot() {
        GameObject* go = Make("Bot");
        bot = go->AddComponent<BotControllerWidget>();
        // Still null if Heroine has not been called.
        bot->direct_lumette_character_controller_reference = runner;
        return go;
    }
    GamePlayManager* Managers() {
        GameObject* go = Make("Managers");
        manager = go->AddComponent<GamePlayManager>();
        router = go->AddComponent<TouchInteractionWidget>();
        router->touchInteractionProcessorWidget = runner;
        return manager;
    }
    // The finish line with its contest, as the next element.
    LevelCompleteTrigger* FinishLine() {
        GameObject* finish = Plain("Finish");
        finish->tag = "LevelCompleteScenario";
        contest = Make("Contest", finish)->AddComponent<JudgePodiumLevelCompleteScenario>();
        auto* trigger = Make("Line", finish)->AddComponent<LevelCompleteTrigger>();
        // The contest and the line are siblings under the tagged element, so they are linked by
        // hand.
        trigger->levelCompleteScenario = contest;
        return trigger;
    }
    void Begin() {
        // The facts go in before the first step, so components that start during it can already
        // read them. A test changes them before calling Begin.
        TrackLevel::Set(facts);
        Step(1);
    }

    static constexpr float kStart = 5;  // past the bot's head start
    TrackLevelFacts facts;
    std::shared_ptr<CharacterStructureBuildData_SO> target, starting;
    // These stay null until their builder runs, and a second call points the member at the newer
    // object.
    GameObject* layoutGo = nullptr;
    LayoutWidget* layout = nullptr;
    LumetteCharacterControllerWidget* runner = nullptr;
    BotControllerWidget* bot = nullptr;
    GamePlayManager* manager = nullptr;
    TouchInteractionWidget* router = nullptr;
    JudgePodiumLevelCompleteScenario* contest = nullptr;
};

}  // namespace lumette
