/*
 * Checks animation curves, the Animator's states, triggers and events, and the older clip player.
 * The world tests build objects by hand or from JSON, advance time with Step or Advance, and then
 * compare states, counters and log text. A Step counts as 1/60 s, so the step counts are chosen to
 * land just before, on or well after a state's or clip's end. Logs are compared as exact text, so
 * a change in their wording or order fails here too.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/core/EventList.h"
#include "support/TestWorld.h"

namespace lumette {
namespace {

// Stands in for a manager that hears its panel's animation end, as the loading curtain does.
class CurtainProbe : public Component {
    LUMETTE_COMPONENT(CurtainProbe)
public:
    int opened = 0;
    void curtainOpened() { ++opened; }
};
LUMETTE_REGISTER_COMPONENT(CurtainProbe);
// The state's event names this method only as text, so the registered name must match the string
// in the controller.
LUMETTE_REGISTER_METHOD(CurtainProbe, curtainOpened);

std::shared_ptr<AnimatorController> MovementController() {
    auto c = std::make_shared<AnimatorController>();
    c->assetName = "movement";
    // The fifth field is the trigger that enters the state and the sixth the state that follows at
    // its end, so jump returns to idle by itself. No trigger enters idle or run.
    c->states = {
        {"idle", 1, true, 1, "", "", ""},
        {"walk", 1, true, 1, "walk", "", ""},
        {"run", 0.8f, true, 1, "", "", ""},
        {"jump", 0.5f, false, 1, "jump", "idle", ""},
    };
    // The tests set move_blend to 1 or 0, clearly on either side of the 0.5 threshold, so just one
    // of the two conditions holds at a time.
    c->transitions = {
        {"walk", "run", "", {{"move_blend", AnimatorConditionMode::greater, 0.5f}}, false},
        {"run", "walk", "", {{"move_blend", AnimatorConditionMode::less, 0.5f}}, false},
    };
    return c;
}

class Animating : public TestWorld {};

TEST(AnimationCurveLoop, ALoopingCurveRepeatsItsKeysBothWaysAndAPlainOneHolds) {
    // The line climbs from 0 at time 1 to 4 at time 3, a span of 2. Each looped time below folds
    // onto time 2, the middle: 4 - 2, 100 - 49 * 2 and 0 + 2, so the value is 2 each time.
    AnimationCurve curve = AnimationCurve::Linear(1, 0, 3, 4);
    EXPECT_FLOAT_EQ(curve.Evaluate(5), 4);  // held at the last key
    curve.loop = true;
    EXPECT_FLOAT_EQ(curve.Evaluate(2), 2);
    EXPECT_FLOAT_EQ(curve.Evaluate(4), 2);    // one span on
    EXPECT_FLOAT_EQ(curve.Evaluate(100), 2);  // many spans on
    EXPECT_FLOAT_EQ(curve.Evaluate(0), 2);    // before the first key, from the end
    // One key has a span of zero, so there is nothing to repeat and its value must come back for
    // any time.
    AnimationCurve single({{0, 3, 0, 0}});
    single.loop = true;
    EXPECT_FLOAT_EQ(single.Evaluate(7), 3);
}

TEST_F(Animating, StateEndEventFiresOnceAfterItsDuration) {
    auto controller = std::make_shared<AnimatorController>();
    controller->states = {{"closed", 1, true, 1, "", "", ""},
                          {"open", 0.5f, false, 1, "open", "", "curtainOpened"}};
    GameObject* manager = Make("Curtain");
    auto* probe = manager->AddComponent<CurtainProbe>();
    probe->SetEnabled(false);  // a manager that switched off its own updates still hears the event
    // The animator sits on a child of the manager, so the event has to reach a component on the
    // parent object.
    auto* animator = Make("Panel", manager)->AddComponent<Animator>();
    animator->controller = controller;
    int ended = 0;
    // Counts only the end of open, so an end reported for the looping closed state would not
    // disturb the result.
    animator->stateEnded.Add([&](const std::string& s) { ended += s == "open" ? 1 : 0; });

    animator->SetTrigger("open");
    Step(24);  // 0.4 s
    EXPECT_TRUE(animator->IsInState("open"));
    // 0.4 s of a 0.5 s state is 0.8 of its length.
    EXPECT_NEAR(animator->normalizedTime(), 0.8f, 1e-3f);
    EXPECT_EQ(probe->opened, 0);
    Step(6);  // 0.5 s
    EXPECT_EQ(probe->opened, 1);
    // A full second more: a state that does not loop stays at its end, and neither the event nor
    // stateEnded may come again.
    Step(60);
    EXPECT_EQ(probe->opened, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 1.0f);
    // The start state comes before the trigger although no step has run when SetTrigger is called.
    EXPECT_EQ(animator->log().Texts(), (std::vector<std::string>{"state closed", "trigger open", "state open",
                                                                 "event curtainOpened"}));
    EXPECT_TRUE(world().System<AnimationSystem>().log().Contains("Panel: event curtainOpened"));
}

TEST_F(Animating, TriggersAndConditionsMoveBetweenStates) {
    auto* animator = Make("Heroine")->AddComponent<Animator>();
    animator->controller = MovementController();
    Step();
    EXPECT_EQ(animator->currentStateName(), "idle");

    animator->SetFloat("move_blend", 1);  // no transition leaves idle on a condition
    Step();
    EXPECT_EQ(animator->currentStateName(), "idle");

    // Both steps matter: the first only reaches walk, although move_blend is already 1, and the
    // second takes the condition on to run.
    animator->SetTrigger("walk");
    Step();
    EXPECT_EQ(animator->currentStateName(), "walk");
    EXPECT_FALSE(animator->IsTriggerSet("walk"));  // used up by the transition
    Step();
    EXPECT_EQ(animator->currentStateName(), "run");
    animator->SetFloat("move_blend", 0);
    Step();
    EXPECT_EQ(animator->currentStateName(), "walk");

    // A trigger can also be set by its hash; the log check at the end of the test still expects
    // its name.
    animator->SetTrigger(Animator::StringToHash("jump"));
    Step();
    EXPECT_EQ(animator->currentStateName(), "jump");
    Advance(0.5f);
    EXPECT_EQ(animator->currentStateName(), "idle");  // "next" after the jump

    animator->SetTrigger("wave");  // nothing uses it: it waits until reset
    Step(3);
    EXPECT_TRUE(animator->IsTriggerSet("wave"));
    animator->ResetTrigger("wave");
    EXPECT_FALSE(animator->IsTriggerSet("wave"));

    // Play goes to the state without a trigger, and 0.5 is the share of its length to start at. No
    // step may come before the checks, as move_blend is 0 and would lead run back to walk.
    EXPECT_TRUE(animator->Play("run", 0.5f));
    EXPECT_EQ(animator->currentStateName(), "run");
    EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-5f);
    EXPECT_FALSE(animator->Play("fly"));
    EXPECT_TRUE(log.ContainsPart("no state named \"fly\""));
    EXPECT_TRUE(animator->log().Contains("float move_blend 1"));
    EXPECT_TRUE(animator->log().Contains("trigger jump"));
}

TEST_F(Animating, ParametersWithoutControllerAreKeptAndLogged) {
    auto* animator = Make("Boyfriend")->AddComponent<Animator>();
    animator->SetInteger("selected_dance", 3);
    // The repeated value must leave no second entry: the log below holds selected_dance once.
    animator->SetInteger("selected_dance", 3);
    animator->SetBool("happy", true);
    animator->SetTrigger("dance");
    Step();
    EXPECT_EQ(animator->GetInteger("selected_dance"), 3);
    EXPECT_TRUE(animator->GetBool("happy"));
    EXPECT_FLOAT_EQ(animator->GetFloat("missing"), 0);
    // With no controller there is no state to name, yet the parameters above keep their values.
    EXPECT_EQ(animator->currentStateName(), "");
    EXPECT_EQ(animator->log().Texts(),
              (std::vector<std::string>{"int selected_dance 3", "bool happy true", "trigger dance"}));
}

TEST_F(Animating, ControllerLoadsFromContentAndReportsAuthoringMistakes) {
    UseContent(tempDir());
    // The transition to the unknown state gone is deliberate. It must be reported with the file
    // and the position in the JSON, while the scene still loads and the other states work.
    WriteFile("data/curtain.json", R"({"type": "AnimatorController", "defaultState": "closed",
        "parameters": [{"name": "speed_blend", "type": "float", "default": 0.25}],
        "states": [{"name": "closed", "loop": true}, {"name": "open", "duration": 0.5, "trigger": "open"}],
        "transitions": [{"from": "open", "to": "gone", "atEnd": true}]})");
    WriteFile("scenes/curtain.json", R"({"objects": [{"name": "Panel",
        "components": [{"type": "Animator", "controller": "curtain", "speed": 2}]}]})");
    ASSERT_TRUE(LoadScene("curtain"));
    auto* animator = world().FindObjectOfType<Animator>();
    ASSERT_TRUE(animator);
    Step();
    EXPECT_EQ(animator->currentStateName(), "closed");
    // Nobody has set this parameter, so the value is the default from the JSON.
    EXPECT_FLOAT_EQ(animator->GetFloat("speed_blend"), 0.25f);
    EXPECT_TRUE(log.Contains("data/curtain.json: transitions[0].to: no state named \"gone\""));
    animator->SetTrigger("open");
    Advance(0.25f);  // speed 2: a 0.5 s state ends in 0.25 s
    EXPECT_TRUE(animator->currentStateEnded());
}

TEST_F(Animating, LegacyClipPlaysForItsDuration) {
    auto* anim = Make("Money")->AddComponent<Animation>();
    anim->clips = {{"money_added_legacy", 0.3f, false, ""}, {"spin", 1, true, ""}};
    EXPECT_FLOAT_EQ(anim->ClipLength("money_added_legacy"), 0.3f);
    EXPECT_TRUE(anim->Play("money_added_legacy"));
    // Nine steps are 0.15 s, half of the 0.3 s clip; the next nine bring it to its end.
    Step(9);
    EXPECT_TRUE(anim->IsPlaying("money_added_legacy"));
    Step(9);
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_TRUE(anim->Play("spin"));
    // Three times the clip's length, so it can still be playing only because it loops.
    Advance(3);
    EXPECT_TRUE(anim->IsPlaying("spin"));
    EXPECT_FALSE(anim->Play("not_enough_money_legacy"));
    EXPECT_TRUE(anim->IsPlaying("spin"));  // a failed play leaves the current clip alone
    EXPECT_TRUE(log.ContainsPart("no clip named \"not_enough_money_legacy\""));
    EXPECT_TRUE(world().System<AnimationSystem>().log().Contains("Money: play money_added_legacy"));
}

TEST_F(Animating, CurveIsSmoothBetweenKeysAndClampedOutside) {
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
    // A key is time, value, slope coming in, slope going out. Halfway along the first span the
    // cubic gives 0.5 * 0 + 0.125 * 4 + 0.5 * 1 = 1, already the height of the next key.
    AnimationCurve hill({{0, 0, 0, 4}, {1, 1, 0, 0}, {2, 0, 0, 0}});
    // The keys of hill in another order: the curve has to sort them to give the same value at 0.5.
    AnimationCurve shuffled({{2, 0, 0, 0}, {0, 0, 0, 4}, {1, 1, 0, 0}});
    struct Case {
        // A reference is enough even for the temporary Constant curve, as brace initialisation
        // keeps it alive as long as the array.
        const AnimationCurve& curve;
        float t;
        float expected;
    } cases[] = {
        {ease, 0, 0},       {ease, 1, 1},
        {ease, 0.5f, 0.5f}, {ease, 0.25f, 0.15625f},
        {ease, -1, 0},      {ease, 5, 1},
        {line, 1, 2},       {line, 0.5f, 1},
        {hill, 1, 1},       {hill, 2, 0},
        {hill, 0.5f, 1.0f}, {shuffled, 0.5f, 1.0f},
        {hill, 1.5f, 0.5f}, {AnimationCurve::Constant(0, 1, 3), 7, 3},
    };
    for (auto& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-5f) << "t = " << c.t;
    // A curve without keys gives 0, and one with a single key gives that key's value even before
    // its time.
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0);
    EXPECT_FLOAT_EQ(AnimationCurve({{0.5f, 2, 0, 0}}).Evaluate(-3), 2);
}

}  // namespace
}  // namespace lumette
