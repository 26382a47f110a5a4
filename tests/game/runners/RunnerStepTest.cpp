/*
 * Checks the rules for runners, touches and bots as plain calculations, without a game world. A
 * finger event goes through ApplyFinger into a RunnerState, and StepRunner turns that state into a
 * forward move and a new state, which the next call must be given. RouteTouch instead updates the
 * caller's owned finger in place. The bot tests use seeded random numbers, first for the plan of
 * good and bad choices, then for a BotPath that follows it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Random.h"
#include "game/runners/BotPlan.h"
#include "game/runners/RunnerStep.h"
#include "game/runners/TouchRouting.h"

namespace lumette {
namespace {

// A drag of 1 px moves her 0.3. From 1.0, 10 px would lead to 4.0 and is held at 1.2. Direction -1
// mirrors the result.
TEST(RunnerStep, SteeringIsClampedToTheBounds) {
    SteerParams p;  // sensitivity 1, damping 0.3, bounds +-1.2
    struct Case {
        float x, deltaPx, expected;
    } cases[] = {{0, 1, 0.3f}, {0, -2, -0.6f}, {1.0f, 10, 1.2f}, {-1.0f, -100, -1.2f}, {1.2f, 0, 1.2f}};
    for (auto& c : cases)
        EXPECT_FLOAT_EQ(SteerLateral(c.x, c.deltaPx, p), c.expected) << c.x << " " << c.deltaPx;
    p.direction = -1;
    EXPECT_FLOAT_EQ(SteerLateral(0, 1, p), -0.3f);
}

TEST(RunnerStep, HoldRunsReleaseStopsInTheSameStep) {
    SteerParams p;
    RunnerState s;
    auto idle = StepRunner(s, p, 5, 1, 0.1f);
    EXPECT_FALSE(idle.moved);
    EXPECT_EQ(idle.forward, 0);

    s = ApplyFinger(s, {FingerAction::press, 100});
    // The drag is the distance from the press: 110 - 100 = 10 px.
    s = ApplyFinger(s, {FingerAction::move, 110});
    auto run = StepRunner(s, p, 5, 1, 0.1f);
    EXPECT_TRUE(run.moved);
    // Speed 5 × blend 1 × 0.1 of time gives 0.5.
    EXPECT_FLOAT_EQ(run.forward, 0.5f);
    EXPECT_FLOAT_EQ(run.state.calc_local_x, 1.2f);  // 10 px × 0.3 is past the bound
    EXPECT_EQ(run.state.x_touch_delta, 0);          // consumed

    // The speed blend ramps the forward move; control off stops her even with a finger down.
    EXPECT_FLOAT_EQ(StepRunner(run.state, p, 5, 0.5f, 0.1f).forward, 0.25f);
    RunnerState off = run.state;
    off.player_control_allowed = false;
    EXPECT_FALSE(StepRunner(off, p, 5, 1, 0.1f).moved);

    s = ApplyFinger(run.state, {FingerAction::release, 110});
    auto stopped = StepRunner(s, p, 5, 1, 0.1f);
    EXPECT_FALSE(stopped.moved);
    EXPECT_EQ(stopped.forward, 0);
    EXPECT_FLOAT_EQ(stopped.state.calc_local_x, 1.2f);  // she stays where she was steered
}

TEST(RunnerStep, AutoplayDragReachesItsTarget) {
    SteerParams p;
    float x = -1;
    // A drag of at most 2 px moves her 0.6, so the 1.8 from -1 to 0.8 takes three steps. The
    // remaining steps check that she stays there without swinging past.
    for (int i = 0; i < 20; ++i) x = SteerLateral(x, DragToward(x, 0.8f, p, 2), p);
    EXPECT_NEAR(x, 0.8f, 1e-4);
    EXPECT_FLOAT_EQ(DragToward(0, 10, p, 2), 2);  // one step drags at most the limit
    EXPECT_FLOAT_EQ(DriftToward(0, 1, 0.25f), 0.25f);
    // A step larger than the distance stops on the target: 3 toward 1 gives 1.
    EXPECT_FLOAT_EQ(DriftToward(0, 1, 3), 1);
    EXPECT_FLOAT_EQ(FollowFraction(0.5f, 4), 1);
}

TEST(TouchRouting, OneOwnedFingerAndCancelReleases) {
    // -1 means that no finger is owned; RouteTouch sets it on a press and puts it back on a
    // release.
    int owned = -1;
    EXPECT_EQ(RouteTouch(owned, 3, TouchPhaseKind::began), TouchRouteAction::press);
    EXPECT_EQ(owned, 3);
    EXPECT_EQ(RouteTouch(owned, 4, TouchPhaseKind::began), TouchRouteAction::ignore);
    EXPECT_EQ(RouteTouch(owned, 4, TouchPhaseKind::moved), TouchRouteAction::ignore);
    EXPECT_EQ(RouteTouch(owned, 4, TouchPhaseKind::ended), TouchRouteAction::ignore);
    EXPECT_EQ(RouteTouch(owned, 3, TouchPhaseKind::stationary), TouchRouteAction::ignore);
    EXPECT_EQ(RouteTouch(owned, 3, TouchPhaseKind::moved), TouchRouteAction::move);
    EXPECT_EQ(RouteTouch(owned, 3, TouchPhaseKind::cancelled), TouchRouteAction::release);
    EXPECT_EQ(owned, -1);
    // The end of a finger already cancelled is ignored, so one press never gives two releases.
    EXPECT_EQ(RouteTouch(owned, 3, TouchPhaseKind::ended), TouchRouteAction::ignore);
    EXPECT_EQ(RouteTouch(owned, 4, TouchPhaseKind::began), TouchRouteAction::press);
    // A finger already down is taken only when the router is asked to adopt one, and only while it
    // owns none.
    owned = -1;
    EXPECT_EQ(RouteTouch(owned, 5, TouchPhaseKind::stationary), TouchRouteAction::ignore);
    EXPECT_EQ(RouteTouch(owned, 5, TouchPhaseKind::stationary, true), TouchRouteAction::press);
    EXPECT_EQ(owned, 5);
    EXPECT_EQ(RouteTouch(owned, 6, TouchPhaseKind::moved, true), TouchRouteAction::ignore);
    EXPECT_EQ(RouteTouch(owned, 5, TouchPhaseKind::moved, true), TouchRouteAction::move);
    EXPECT_EQ(RouteTouch(owned, 6, TouchPhaseKind::ended, true), TouchRouteAction::ignore);
}

// With four points the good choices rise from one to two between levels 2 and 3. Zero or negative
// points give an empty plan, and the shuffle must keep the count.
TEST(BotPlan, CountsFollowTheLevel) {
    struct Case {
        int points, level, good;
    } cases[] = {{3, 0, 0}, {4, 0, 1}, {4, 2, 1}, {4, 3, 2}, {7, 5, 3}, {0, 5, 0}, {-2, 5, 0}};
    Random random(7);
    for (auto& c : cases) {
        EXPECT_EQ(BotGoodChoiceCount(c.points, c.level), c.good) << c.points << " " << c.level;
        auto plan = PlanBotCorrectness(c.points, c.level, random);
        EXPECT_EQ(plan.size(), static_cast<size_t>(std::max(c.points, 0)));
        EXPECT_EQ(std::count(plan.begin(), plan.end(), true), c.good);
    }
    EXPECT_EQ(BotAllowedBadChoices(10), 7);
    EXPECT_EQ(BotAllowedBadChoices(1), 0);
    EXPECT_EQ(BotAllowedBadChoices(0), 0);
}

TEST(BotPlan, ShuffleIsFair) {
    // One good choice among four: each position should hold it about a quarter of the time.
    Random random(99);
    int at[4] = {0, 0, 0, 0};
    const int runs = 4000;
    for (int r = 0; r < runs; ++r) {
        auto plan = PlanBotCorrectness(4, 0, random);
        for (int i = 0; i < 4; ++i) at[i] += plan[i] ? 1 : 0;
    }
    // Each position should get about 1000 of the 4000 runs, and a difference of 200 is allowed.
    // The fixed seed makes the result the same on each run.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(at[i], runs / 4, runs / 20) << "position " << i;
}

}  // namespace
}  // namespace lumette

namespace lumette {
namespace {

// Makes a choice pair from (is good, sideways offset) entries; an empty list makes a point with
// nothing to choose.
BotChoicePair Pair(std::vector<std::pair<bool, float>> options) {
    BotChoicePair p("Gates", 0);
    for (auto [good, x] : options) {
        BotChoiceData d;
        d.is_good_choice = good;
        d.horizontal_offset = x;
        p.botChoiceDatas.push_back(d);
    }
    return p;
}

TEST(BotPlan, PathFollowsThePlanAndMovesOnPastEachPoint) {
    // Level 0 with 4 points: exactly one is aimed at good; a good-only pair is planned good anyway.
    BotChoicePair a = Pair({{true, -1}, {false, 1}}), b = Pair({{true, 0.5f}}), c = Pair({}),
                  d = Pair({{false, 0.8f}, {true, -0.8f}});
    Random random(3);
    BotPath path;
    path.Plan({&a, &b, &c, &d}, {0.1, 0.3, 0.5, 0.7}, 0, random);
    ASSERT_EQ(path.steps().size(), 4u);
    EXPECT_EQ(std::count(path.correctness().begin(), path.correctness().end(), true), 1);
    EXPECT_FLOAT_EQ(path.steps()[1].choice->horizontal_offset, 0.5f);
    EXPECT_FALSE(path.steps()[2].choice);
    // Only the first and last pairs offer both kinds, so only there can the choice be compared
    // with the plan.
    for (int i : {0, 3}) {
        auto& pair = i == 0 ? a : d;
        EXPECT_EQ(path.steps()[i].choice->is_good_choice, path.correctness()[i]);
        EXPECT_FLOAT_EQ(path.steps()[i].choice->horizontal_offset,
                        pair.GetChoice(path.correctness()[i])->horizontal_offset);
    }

    // The first call takes the first point as target. After that the runner must be strictly past
    // a point: 0.1 does not move on, 0.11 does.
    EXPECT_TRUE(path.Advance(0));
    EXPECT_EQ(path.target_index, 0);
    EXPECT_FALSE(path.Advance(0.1));  // not beyond yet
    EXPECT_TRUE(path.Advance(0.11));
    EXPECT_FLOAT_EQ(path.TARGET_X_OFFSET_POS, 0.5f);
    EXPECT_TRUE(path.Advance(0.31));
    EXPECT_TRUE(path.last_target_was_empty);
    EXPECT_FLOAT_EQ(path.TARGET_X_OFFSET_POS, 0.5f);  // an empty point keeps the last target
    EXPECT_TRUE(path.Advance(0.51));
    // Past the last point at 0.7 there is nothing left to aim at, so the index stays at 3 and the
    // flag is cleared.
    EXPECT_FALSE(path.Advance(0.9));
    EXPECT_FALSE(path.more_choices_ahead);
    EXPECT_EQ(path.target_index, 3);

    BotPath empty;
    empty.Plan({}, {}, 5, random);
    EXPECT_FALSE(empty.Advance(0));
    EXPECT_FALSE(empty.more_choices_ahead);
}

}  // namespace
}  // namespace lumette
