/*
 * Runs whole small levels to check how track elements are laid out, copied for the bot's lane,
 * coloured and collected. A test usually makes the runners and managers, then a layout and its
 * elements, and sets every field before Begin, which lays out the track and prepares the elements.
 * Contacts are then played by calling RunnerEntered with a runner's tag, and the results are read
 * from the coin count, the characters' working builds and the recorded feedback. Steps are added
 * where a result needs time, as the bot's character does.
 */
#include <gtest/gtest.h>

#include "engine/physics/Colliders.h"
#include "engine/spline/Spline.h"
#include "game/levels/LevelInstanceManager.h"
#include "game/track/DualGatesWidget.h"
#include "game/track/GateSign.h"
#include "game/track/TrackFixture.h"

namespace lumette {
namespace {

using TrackLayoutTest = TrackTest;

// Six elements cover the cases a layout has to tell apart: a gate row, an element with its own
// length, an inactive one, one marked not to be copied, a spacer and the finish. The first two get
// a copy in the bot's lane, and the others do not.
TEST_F(TrackLayoutTest, LanesAreCopiedThreeUnitsLeftWithLinkedTwins) {
    Heroine();
    Bot();
    Managers();
    MakeLayout();
    GameObject* gates = GateRow(BodyPartType::hair, BodyPartID::bun_hair, BodyPartID::bella_hair);
    GameObject* wide = Plain("Wide");
    wide->AddComponent<LayoutDataWidget>()->section_length = 6;
    GameObject* hidden = Plain("Hidden");
    hidden->SetActive(false);
    GameObject* keep = Plain("Keep");
    keep->AddComponent<ChoiceMetaDataWidget>()->MARK_AS_DO_NOT_COPY = true;
    GameObject* spacer = Plain("Spacer");
    spacer->tag = "EXPANDABLE_SPACER";
    GameObject* finish = Plain("Finish");
    finish->tag = "LevelCompleteScenario";
    Make("Line", finish)->AddComponent<LevelCompleteTrigger>();
    Begin();

    EXPECT_EQ(gates->transform().position(), Vec3(0, 0, kStart));
    EXPECT_EQ(wide->transform().position(), Vec3(0, 0, kStart + 2.5f));
    EXPECT_EQ(keep->transform().position(), Vec3(0, 0, kStart + 8.5f));  // the hidden one took no room
    // The section lengths add up to 2.5 + 6 + 2.5 + 2.5 + 2.5 = 16, with the hidden element left
    // out, and the time is that length divided by 2.5.
    EXPECT_FLOAT_EQ(layout->estimated_time, 16.f / 2.5f);
    ASSERT_EQ(layout->RAW_choiceMetaDataWidgets.size(), 5u);

    // Copies for the row and the wide element only.
    auto* o = gates->GetComponent<ChoiceMetaDataWidget>();
    ASSERT_TRUE(o->my_choice_pair);
    ChoiceMetaDataWidget* c = o->my_choice_pair.get();
    EXPECT_TRUE(c->is_bot_choice);
    EXPECT_FALSE(o->is_bot_choice);
    // The link runs both ways and both records share one choice_id, so either lane can be traced
    // to the other.
    EXPECT_EQ(c->my_choice_pair.get(), o);
    EXPECT_EQ(c->choice_id, "choice_id-0");
    EXPECT_EQ(o->choice_id, "choice_id-0");
    EXPECT_EQ(c->transform().position(), Vec3(-3, 0, kStart));
    EXPECT_EQ(wide->GetComponent<ChoiceMetaDataWidget>()->my_choice_pair->transform().position(),
              Vec3(-3, 0, kStart + 2.5f));
    EXPECT_EQ(hidden->GetComponent<ChoiceMetaDataWidget>(), nullptr);
    EXPECT_FALSE(keep->GetComponent<ChoiceMetaDataWidget>()->my_choice_pair);
    EXPECT_FALSE(spacer->GetComponent<ChoiceMetaDataWidget>()->my_choice_pair);
    EXPECT_FALSE(finish->GetComponent<ChoiceMetaDataWidget>()->my_choice_pair);
    // Numbers follow the element's place among the children, hidden ones included: the finish is
    // the sixth child and gets 5, though only five elements have records.
    EXPECT_EQ(finish->GetComponent<ChoiceMetaDataWidget>()->choice_id, "choice_id-5");

    // The copy's gates belong to the copy's record, and the bot is handed the copy's options.
    for (auto* g : c->gameObject()->GetComponentsInChildren<GateWidget>())
        EXPECT_EQ(g->GetChoiceMetaDataWidget(), c);
    // The wide element has a copy too but no gates, so it offers the bot nothing to choose and is
    // left out of this list.
    ASSERT_EQ(layout->choiceMetaDataWidgets.size(), 1u);
    EXPECT_EQ(layout->choiceMetaDataWidgets[0].get(), c);
    ASSERT_EQ(c->botChoicePair.botChoiceDatas.size(), 2u);
    EXPECT_TRUE(c->botChoicePair.botChoiceDatas[0].is_good_choice);
    // The offset is the option's sideways place within the row, and the record named beside it is
    // the copy's, so the bot steers by its own lane and not by hers.
    EXPECT_FLOAT_EQ(c->botChoicePair.botChoiceDatas[0].horizontal_offset, -0.6f);
    EXPECT_EQ(c->botChoicePair.botChoiceDatas[0].choiceMetaDataWidget.get(), c);
    EXPECT_EQ(bot->path.steps().size(), 1u);
}

// The path bends from z towards x, so an element that kept to a straight line, or a copy that was
// merely moved along world x, would miss its expected place.
TEST_F(TrackLayoutTest, ElementsAndLaneCopiesFollowTheSpline) {
    Heroine();
    Bot();
    Managers();
    MakeLayout();
    GameObject* pathGo = Make("Path");
    auto* spline = pathGo->AddComponent<Spline>();
    spline->SetPointPositions({Vec3(0, 0, 0), Vec3(0, 0, 10), Vec3(10, 0, 20), Vec3(20, 0, 20)});
    layout->splineComputer = pathGo;
    std::vector<GameObject*> rows;
    for (int i = 0; i < 6; ++i)
        rows.push_back(GateRow(BodyPartType::hair, BodyPartID::bun_hair, BodyPartID::bella_hair));
    Begin();

    double length = spline->CalculateLength();
    EXPECT_FLOAT_EQ(layout->TrackLength(), static_cast<float>(length));
    for (size_t i = 0; i < rows.size(); ++i) {
        float d = kStart + 2.5f * static_cast<float>(i);
        // Evaluate takes a fraction of the whole length, so the distance is divided first. Row 2,
        // for example, lies at kStart + 5 and is looked up at (kStart + 5) / length.
        SplineSample s = spline->Evaluate(d / length);
        Transform& t = rows[i]->transform();
        EXPECT_LT(glm::distance(t.position(), s.position), 1e-3f) << i;
        EXPECT_GT(glm::dot(t.forward(), s.forward), 0.999f) << i;
        auto* copy = rows[i]->GetComponent<ChoiceMetaDataWidget>()->my_choice_pair.get();
        ASSERT_TRUE(copy);
        // The three units are measured against the right direction of the sample, which turns with
        // the road, so the copy stays beside its row through the bend.
        EXPECT_LT(glm::distance(copy->transform().position(), s.position - 3.f * s.right), 1e-3f) << i;
        EXPECT_NEAR(rows[i]->GetComponent<ChoiceMetaDataWidget>()->percentage_pos, d / length, 1e-6);
    }
    // The heroine waits at the start of the spline, facing along it.
    EXPECT_LT(glm::distance(runner->transform().position(), Vec3(0)), 1e-4f);
}

// The bot object is made on purpose, to show that a solo level switches it off and makes no second
// set of gates. The finish must still be reachable through the static instance.
TEST_F(TrackLayoutTest, SoloLevelHasNoBotButStillPublishesItsFinish) {
    facts.multiplayer = false;
    Heroine();
    GameObject* botGo = Bot();
    Managers();
    MakeLayout();
    GateRow(BodyPartType::hair, BodyPartID::bun_hair, BodyPartID::bella_hair);
    GameObject* finish = Plain("Finish");
    finish->tag = "LevelCompleteScenario";
    auto* trigger = Make("Line", finish)->AddComponent<LevelCompleteTrigger>();
    Begin();
    EXPECT_FALSE(botGo->activeSelf());
    EXPECT_EQ(LevelCompleteTrigger::instance.get(), trigger);
    EXPECT_EQ(world().FindObjectsOfType<GateWidget>().size(), 2u);  // no lane copies

    // Destroys the layout at once, trigger included. The static instance has to turn empty with it
    // and may not go on naming a destroyed trigger.
    world().DestroyTreesNow({layoutGo});
    EXPECT_FALSE(LevelCompleteTrigger::instance);
}

using GateTest = TrackTest;

TEST_F(GateTest, GatesRouteToTheHeroineOrTheBotsCharacter) {
    Heroine();
    Bot();
    Managers();
    MakeLayout();
    GameObject* row = GateRow(BodyPartType::hair, BodyPartID::bun_hair, BodyPartID::bella_hair);
    Begin();
    Step(10);  // the bot's character is set up after 0.1 s

    auto gates = row->GetComponentsInChildren<GateWidget>();
    EXPECT_EQ(gates[0]->gateColor, GateColor::green);
    EXPECT_EQ(gates[1]->gateColor, GateColor::red);
    EXPECT_EQ(gates[0]->title_text, "");  // no picture record for the part: the title stays
    EXPECT_EQ(gates[0]->body_text, "+100");

    gates[0]->RunnerEntered("Player");
    EXPECT_FALSE(gates[0]->gameObject()->activeSelf());
    EXPECT_TRUE(gates[1]->gameObject()->activeSelf());  // the rest of the row stays
    EXPECT_EQ(character_bridge::WorkingBuild(runner->characterStructureWidget.get())->hair_id,
              BodyPartID::bun_hair);
    // 100 coins at the start plus 10 for the good choice.
    EXPECT_EQ(RunCoins::Count(), 110);  // a good choice pays 10 in a normal dress-up level
    EXPECT_TRUE(log.Contains("Gate Collected Player"));

    // The bot's contacts go to the gates of the lane copy, which are separate objects, so what she
    // took from her own row does not affect them.
    ChoiceMetaDataWidget* copy = row->GetComponent<ChoiceMetaDataWidget>()->my_choice_pair.get();
    auto botGates = copy->gameObject()->GetComponentsInChildren<GateWidget>();
    ASSERT_TRUE(bot->characterStructureWidget);
    // The bot's call also names the character that entered. The bad hair goes onto that character,
    // and her coins stay at 110.
    botGates[1]->RunnerEntered("Bot", bot->characterStructureWidget->gameObject());
    EXPECT_EQ(character_bridge::WorkingBuild(bot->characterStructureWidget.get())->hair_id,
              BodyPartID::bella_hair);
    EXPECT_EQ(RunCoins::Count(), 110);
    EXPECT_TRUE(log.Contains("Gate Collected Bot"));

    // A refused contact must leave the gate standing, first for the bot at a gate meant for the
    // player, then for a tag that belongs to neither runner.
    botGates[0]->player_only_gate = true;
    botGates[0]->RunnerEntered("Bot", bot->characterStructureWidget->gameObject());
    EXPECT_TRUE(botGates[0]->gameObject()->activeSelf());
    botGates[0]->RunnerEntered("Untagged");
    EXPECT_TRUE(botGates[0]->gameObject()->activeSelf());
}

TEST_F(GateTest, ShieldDisarmsBadGatesNearHerButNeverTheBotsCopies) {
    Heroine();
    Bot();
    Managers();
    MakeLayout();
    GameObject* row = GateRow(BodyPartType::hair, BodyPartID::bun_hair, BodyPartID::bella_hair);
    Begin();
    Step(10);
    ChoiceMetaDataWidget* copy = row->GetComponent<ChoiceMetaDataWidget>()->my_choice_pair.get();
    ASSERT_TRUE(copy);
    // Her two gates come first and the bot's two after them, so indices 0 and 1 are her row and 2
    // and 3 the copies.
    std::vector<GateWidget*> gates = row->GetComponentsInChildren<GateWidget>();
    for (GateWidget* g : copy->gameObject()->GetComponentsInChildren<GateWidget>()) gates.push_back(g);
    for (GateWidget* g : gates)
        if (!g->GetComponent<Collider>()) g->gameObject()->AddComponent<BoxCollider>()->isTrigger = true;
    // Standing within reach of her row and of the bot's lane copy (three units to the left).
    runner->StopActiveMovementRoutine();
    runner->transform().SetPosition(row->transform().position() + Vec3(-1, 0, -1));
    Step();

    runner->ActivateShield(true);
    Step(2);
    struct Case {
        int gate;
        bool armed;
    };
    // Her row: the good gate stays, the bad one is disarmed; the bot's copies are left alone.
    for (Case c : {Case{0, true}, Case{1, false}, Case{2, true}, Case{3, true}})
        EXPECT_EQ(gates[c.gate]->GetComponent<Collider>()->enabled(), c.armed) << c.gate;
    EXPECT_TRUE(runner->shieldWorking());
    runner->ActivateShield(false);
    // The shield is given twenty steps to go out after it is switched off, and is not expected to
    // end within the call.
    Step(20);
    EXPECT_FALSE(runner->shieldWorking());
}

TEST_F(GateTest, TheShieldAfterAReviveEndsAfterItsTime) {
    Heroine();
    Managers();
    MakeLayout();
    GameObject* row = GateRow(BodyPartType::hair, BodyPartID::bun_hair, BodyPartID::bella_hair);
    Begin();
    Step(10);
    GateWidget* bad = row->GetComponentsInChildren<GateWidget>()[1];
    Collider* collider = bad->GetComponent<Collider>();
    if (!collider) {
        collider = bad->gameObject()->AddComponent<BoxCollider>();
        collider->isTrigger = true;
    }
    runner->StopActiveMovementRoutine();
    // Kept ten units away while the shield lasts, so the gate's collider is not switched off early
    // and the last check shows only what happens after the time is up.
    runner->transform().SetPosition(row->transform().position() + Vec3(0, 0, -10));  // out of reach

    runner->ActivateTemporaryShieldBuff(1);
    Advance(0.5f);
    EXPECT_TRUE(runner->shieldWorking());
    EXPECT_FALSE(runner->shield_is_active);  // no bubble for this one
    // 0.5 + 0.7 = 1.2 seconds in all, just past the one second the shield was given.
    Advance(0.7f);
    EXPECT_FALSE(runner->shieldWorking());
    runner->transform().SetPosition(row->transform().position());
    Step(2);
    EXPECT_TRUE(collider->enabled());  // over: a bad gate she reaches now is met as it is
}

TEST_F(GateTest, FreeDressUpPaysNothingAndMoneyGatesNeverOverdraw) {
    facts.dress_up_mode = TrackLevelFacts::DressUp::freely_choose;
    facts.multiplayer = false;
    Heroine();
    Managers();
    MakeLayout();
    GameObject* row = GateRow(BodyPartType::hair, BodyPartID::bun_hair, BodyPartID::bella_hair);
    GameObject* money = Plain("Money");
    auto* gate = money->AddComponent<GateWidget>();
    gate->gateType = GateType::MONEY;
    gate->gateProcess = GateProcess::subtract;
    // More than the 100 coins she has, so the count must stop at 0 and not fall to -150.
    gate->amount = 250;
    Begin();

    row->GetComponentsInChildren<GateWidget>()[0]->RunnerEntered("Player");
    EXPECT_EQ(RunCoins::Count(), 100);
    EXPECT_EQ(RunFeedback::Recent().back().what, "neutral_sound");
    gate->RunnerEntered("Player");
    EXPECT_EQ(RunCoins::Count(), 0);
    // The label shows the gate's full price, not the 100 that were really taken.
    EXPECT_EQ(RunFeedback::Recent().back().what, "<color=red>-250 <SPRITE=0>");
}

// The level scene says how parts are judged: where she dresses freely every part is right, so no gate of
// a row is coloured as a wrong choice.
TEST_F(GateTest, AFreeDressUpLevelColoursNoGateRed) {
    for (DressUpMode mode : {DressUpMode::normal, DressUpMode::freely_choose}) {
        SCOPED_TRACE(static_cast<int>(mode));
        // Each mode needs a fresh world, so the fixture is torn down and set up by hand. The first
        // pass ends the set-up the framework made, and the framework's own tear-down ends the last
        // one.
        TearDown();
        SetUp();
        // The mode comes from the level object in the scene here, not from the facts, and is in
        // place before the layout begins.
        Make("lvl_free")->AddComponent<LevelInstanceManager>()->dress_up_mode = mode;
        Heroine();
        Managers();
        MakeLayout();
        GameObject* row = GateRow(BodyPartType::hair, BodyPartID::bun_hair, BodyPartID::bella_hair);
        Begin();
        auto gates = row->GetComponentsInChildren<GateWidget>();
        ASSERT_EQ(gates.size(), 2u);
        EXPECT_EQ(gates[0]->gateColor, GateColor::green);
        EXPECT_EQ(gates[1]->gateColor, mode == DressUpMode::normal ? GateColor::red : GateColor::green);
    }
    // Cleared by hand so that the free mode of the last pass does not reach the tests that run
    // after this one.
    LiveDressUpMode::Clear();
}

TEST_F(GateTest, DoublingGateDoublesOnlyWhatThisRunGathered) {
    Heroine();
    Managers();
    MakeLayout();
    GameObject* money = Plain("Money");
    auto* gate = money->AddComponent<GateWidget>();
    gate->gateType = GateType::MONEY;
    gate->gateProcess = GateProcess::multiply;
    gate->amount = 2;
    Begin();

    RunCoins::Add(30);  // picked up on the way; the 100 saved before the run are not doubled
    gate->RunnerEntered("Player");
    // 100 + 30 = 130 before the gate, which then adds the 30 once more. Doubling the whole purse
    // would give 260.
    EXPECT_EQ(RunCoins::Count(), 160);
    EXPECT_EQ(RunFeedback::Recent().back().what, "<color=green>+30 <SPRITE=0>");
}

TEST_F(GateTest, RowsWithShortListsOrSpareColoursStayInRange) {
    GameObject* rowGo = Make("Row");
    auto* row = rowGo->AddComponent<DualGatesWidget>();
    // Keeps the row from setting itself up before its lists are filled; the test calls SetUp once
    // they are.
    row->set_up_on_awake = false;
    for (int i = 0; i < 3; ++i) row->gates.push_back(Make("G", rowGo)->AddComponent<GateWidget>());
    row->gateType = GateType::BODY_PART_SELECT;
    row->bodyPartType = BodyPartType::hair;
    row->bodyPartIDs = {BodyPartID::bun_hair, BodyPartID::bella_hair};  // one short
    row->amounts = {0.5f};
    row->gate_processes = {GateProcess::add};
    row->SetUp();
    EXPECT_EQ(rowGo->name, "DualGatesWidget-BPS-hair");
    // A short list of parts is matched to the last gates, so the first one goes without. Amounts
    // and processes are matched from the front instead: the single 0.5 goes to the first gate,
    // shown as +50, and the third gate gets no process.
    EXPECT_EQ(row->gates[0]->bodyPartID, BodyPartID::none);
    EXPECT_EQ(row->gates[1]->bodyPartID, BodyPartID::bun_hair);
    EXPECT_EQ(row->gates[2]->bodyPartID, BodyPartID::bella_hair);
    EXPECT_EQ(row->gates[0]->body_text, "+50");
    EXPECT_EQ(row->gates[2]->gateProcess, GateProcess::none);

    row->gateType = GateType::skin;
    // Four colours for three gates: the spare one must be passed over without reaching beyond the
    // last gate.
    row->skin_colors = {StandardColor::none, StandardColor::none, StandardColor::none, StandardColor::none};
    row->SetUp();
    for (auto& g : row->gates) EXPECT_EQ(g->gateType, GateType::skin);

    row->gates.clear();
    row->SetUp();  // an empty row is fine too
}

using PickUpTest = TrackTest;

TEST_F(GateTest, ACompleteOutfitGatePutsOnItsWholeLookAndIsGreenOnlyWhenTheTargetWearsAllOfIt) {
    target->outfit = BodyPartID::elsa_outfit;
    target->skirt_id = BodyPartID::elsa_skirt;
    target->shoes_id = BodyPartID::jessie_shoe;
    // Names only the outfit, skirt and shoes and leaves the other fields at their defaults, which
    // lets the last check see that the hair is not touched.
    auto look = [](BodyPartID outfit, BodyPartID skirt, BodyPartID shoes) {
        auto b = std::make_shared<CharacterStructureBuildData_SO>();
        b->outfit = outfit;
        b->skirt_id = skirt;
        b->shoes_id = shoes;
        return b;
    };
    auto right = look(BodyPartID::elsa_outfit, BodyPartID::elsa_skirt, BodyPartID::jessie_shoe);
    // Two of its three pieces match the target; only the skirt differs.
    auto halfRight = look(BodyPartID::elsa_outfit, BodyPartID::angel_skirt, BodyPartID::jessie_shoe);
    Heroine();
    Managers();
    MakeLayout();
    GameObject* row = Plain("Looks");
    auto* dual = row->AddComponent<DualGatesWidget>();
    for (int i = 0; i < 3; ++i) {
        GameObject* g = Make("Gate" + std::to_string(i), row);
        g->transform().localPosition = Vec3(-0.8f + 0.8f * i, 0, 0);
        dual->gates.emplace_back(g->AddComponent<GateWidget>());
    }
    dual->gateType = GateType::COMPLETE_OUTFIT;
    dual->characterStructureBuildData_SOs = {right, halfRight};  // the third gate has no look
    dual->SetUp();
    Begin();
    EXPECT_EQ(dual->gates[0]->gateColor, GateColor::green);
    EXPECT_EQ(dual->gates[1]->gateColor, GateColor::red) << "one wrong piece spoils the look";
    EXPECT_EQ(dual->gates[2]->gateColor, GateColor::red) << "a look of nothing helps nobody";
    dual->gates[2]->RunnerEntered("Player");
    // The build is fetched once and read again after the next gate, so the later checks see the
    // change through the same object.
    auto worn = character_bridge::WorkingBuild(runner->characterStructureWidget.get());
    EXPECT_EQ(worn->outfit, BodyPartID::none) << "no look, nothing put on";
    dual->gates[0]->RunnerEntered("Player");
    EXPECT_EQ(worn->outfit, BodyPartID::elsa_outfit);
    EXPECT_EQ(worn->skirt_id, BodyPartID::elsa_skirt);
    EXPECT_EQ(worn->shoes_id, BodyPartID::jessie_shoe);
    EXPECT_EQ(worn->hair_id, starting->hair_id) << "what the look does not name stays";
}

TEST_F(PickUpTest, CoinPaysOnceAndPartsItemIsTakenOnce) {
    facts.multiplayer = false;
    Heroine();
    Managers();
    MakeLayout();
    GameObject* coinGo = Plain("Coin");
    auto* coin = coinGo->AddComponent<MoneyItemWidget>();
    coin->visual_holder = &Make("Visual", coinGo)->transform();
    GameObject* itemGo = Plain("Item");
    auto* item = itemGo->AddComponent<PartsItemWidget>();
    auto* part = Make("Part", itemGo)->AddComponent<BodyPartWidget>();
    part->bodyPartType = BodyPartType::hair;
    part->bodyPartID = BodyPartID::bun_hair;
    item->bodyPartWidget_list.push_back(part);
    int callbacks = 0;
    // Counts how often the item reports being collected, to show that a second contact does not
    // report again.
    item->collected_callback.Add([&] { ++callbacks; });
    Begin();

    EXPECT_TRUE(item->IS_GOOD);
    coin->RunnerEntered("Bot");
    EXPECT_EQ(RunCoins::Count(), 100);
    coin->RunnerEntered("Player");
    coin->RunnerEntered("Player");
    coin->Collect();
    // One coin is worth 5, so 105 shows that neither the second contact nor the direct call to
    // Collect paid again.
    EXPECT_EQ(RunCoins::Count(), 105);
    EXPECT_FALSE(coin->visual_holder->gameObject()->activeSelf());

    item->RunnerEntered("Player");
    item->RunnerEntered("Player");
    EXPECT_EQ(callbacks, 1);
    // The 10 for a good part are paid on contact, before the item has finished its flight; the
    // hair is checked only after that.
    EXPECT_EQ(RunCoins::Count(), 115);
    Advance(0.5f);  // the flight to her head
    EXPECT_FALSE(itemGo->activeSelf());
    EXPECT_EQ(character_bridge::WorkingBuild(runner->characterStructureWidget.get())->hair_id,
              BodyPartID::bun_hair);
}

TEST_F(PickUpTest, BotTakesBadPicksWithinItsBudget) {
    Heroine();
    Bot();
    Managers();
    MakeLayout();
    Begin();
    Step(10);
    // Ten zones, each a bad and a good item; one zone offers only a good one.
    std::vector<BotChoiceWidget*> zones;
    for (int z = 0; z < 10; ++z) {
        GameObject* zoneGo = Make("Zone");
        zoneGo->transform().SetPosition(Vec3(0, 0, 50 + 5.f * z));  // out of the runners' reach
        auto* zone = zoneGo->AddComponent<BotChoiceWidget>();
        // Starts at the good item for the first zone, so its list holds one entry and index 0 is
        // the good one there. In the other zones index 0 is bad and index 1 good.
        for (int k = (z == 0 ? 1 : 0); k < 2; ++k) {
            auto* item = Make("Item", zoneGo)->AddComponent<PartsItemWidget>();
            // These items hold no parts to be judged by, so their goodness is set by hand and must
            // be kept as given.
            item->MANUALLY_SET_IS_GOOD = true;
            item->IS_GOOD = k == 1;
            zone->partsItemWidgets.push_back(item);
        }
        bot->RegisterBotChoiceWidget(zone);
        zones.push_back(zone);
    }
    Step(1);
    for (auto* zone : zones) zone->RunnerEntered("Bot");
    EXPECT_EQ(bot->number_of_allowed_bad_choices, 7);
    // The bad picks end exactly at the budget: zones 1 to 7 use up all seven, and zones 8 and 9
    // then fall back on their good item.
    EXPECT_EQ(bot->track_bot_choices_bad, 7);
    // The first zone had no bad item: nothing taken, nothing counted; then seven bad, then good.
    EXPECT_FALSE(zones[0]->partsItemWidgets[0]->taken());
    for (int z = 1; z <= 7; ++z) EXPECT_TRUE(zones[z]->partsItemWidgets[0]->taken()) << z;
    for (int z = 8; z < 10; ++z) EXPECT_TRUE(zones[z]->partsItemWidgets[1]->taken()) << z;
}

// A pick-up shows the part it gives as the icon atlas pictures it, floating in its bubble; a part with no
// picture comes as a wrapped gift rather than an empty frame.
TEST_F(PickUpTest, APickUpShowsItsPartsPictureOrElseAGift) {
    for (BodyPartID id : {BodyPartID::bun_hair, BodyPartID::none}) {
        SCOPED_TRACE(EnumName(id));
        GameObject* itemGo = world().content().InstantiateTemplate("parts_item");
        ASSERT_TRUE(itemGo);
        // The argument makes the search include inactive children, so the part is found even if
        // the template keeps it switched off.
        auto* part = itemGo->GetComponentInChildren<BodyPartWidget>(true);
        ASSERT_TRUE(part);
        part->bodyPartType = BodyPartType::hair;
        part->bodyPartID = id;
        Step(1);
        auto* sign = itemGo->GetComponent<PickupSign>();
        ASSERT_TRUE(sign && sign->picture && sign->gift);
        const bool pictured = id != BodyPartID::none;
        // Picture and gift are checked as opposites, so exactly one of them shows in either case.
        EXPECT_EQ(sign->picture->gameObject()->activeInHierarchy(), pictured);
        EXPECT_EQ(sign->gift->activeSelf(), !pictured);
        EXPECT_EQ(sign->picture->sprite, pictured ? "part_bun_hair" : "");
    }
}

using RunFlowTest = TrackTest;

// While one death is still being dealt with, a further one is ignored. DeathHandled ends that
// state, and the next death opens a new offer.
TEST_F(RunFlowTest, DeathTwiceOpensOneOffer) {
    Heroine();
    Managers();
    Begin();
    int offers = 0;
    // Replaces the opening of the offer with a counter, so the test needs no screen.
    manager->openContinueOffer = [&] { ++offers; };
    manager->DeathOccurred();
    manager->DeathOccurred();
    EXPECT_EQ(offers, 1);
    manager->DeathHandled();
    manager->DeathOccurred();
    EXPECT_EQ(offers, 2);
}

// The bot crosses first to show that its finish only stops its own run. The contest waits for her
// crossing, which also takes the controls from the player.
TEST_F(RunFlowTest, FinishFiresOnceAndHandsTheHeroineToTheContest) {
    Heroine();
    Bot();
    Managers();
    MakeLayout();
    LevelCompleteTrigger* trigger = FinishLine();
    JudgePodiumLevelCompleteScenario* scenario = contest;
    Begin();
    Step(10);
    trigger->RunnerEntered("Bot");
    EXPECT_FALSE(scenario->triggered());
    EXPECT_FALSE(bot->HasMovementRoutine());
    trigger->RunnerEntered("Player");
    EXPECT_TRUE(scenario->triggered());
    EXPECT_TRUE(trigger->triggered);
    EXPECT_FALSE(runner->PLAYER_CONTROLLED_MOVEMENT_ALLOWED);
    EXPECT_EQ(LevelCompleteScenario::instance.get(), scenario);
}

}  // namespace
}  // namespace lumette
