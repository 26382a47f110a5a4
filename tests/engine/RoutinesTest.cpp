/*
 * Tests routines that belong to a component, the fixed physics step, and callbacks with their
 * subscriptions. Waiter's routines append to done after their waits, so the list shows when and in
 * what order they resumed. StartRoutine itself runs a routine up to its first wait; after that it
 * resumes only while Step or Advance moves the world on.
 */
#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace lumette {
namespace {

class Waiter : public Component {
    LUMETTE_COMPONENT(Waiter)
public:
    std::vector<std::string> done;
    Routine WaitGame(float s) {
        co_await WaitSeconds(s);
        done.push_back("game");
    }
    Routine WaitReal(float s) {
        co_await WaitRealSeconds(s);
        done.push_back("real");
    }
    Routine Steps() {
        done.push_back("step1");
        co_await NextFrame();
        done.push_back("step2");
        co_await Inner();
        done.push_back("after-inner");
    }
    Routine Inner() {
        co_await WaitFrames(2);
        done.push_back("inner");
    }
};

using Routines = TestWorld;

class Counter : public Component {
    LUMETTE_COMPONENT(Counter)
public:
    int* steps = nullptr;
    // steps must point at a counter before the first frame runs, because it is used without a null
    // check.
    void FixedUpdate() override { ++*steps; }
};

TEST_F(Routines, GameTimeWaitsFollowTheTimeScaleRealTimeWaitsDoNot) {
    auto* w = Make("w")->AddComponent<Waiter>();
    // At this scale 2.1 real seconds are only 0.00021 seconds of game time, so the real wait ends
    // while the game wait of 2 seconds has hardly begun.
    Time::SetTimeScale(0.0001f);
    w->StartRoutine(w->WaitGame(2));
    w->StartRoutine(w->WaitReal(2));
    Advance(2.1f);
    EXPECT_EQ(w->done, std::vector<std::string>{"real"});
    Time::SetTimeScale(1);
    Advance(2.1f);
    EXPECT_EQ(w->done, (std::vector<std::string>{"real", "game"}));
}

TEST_F(Routines, RunAtOnceToTheFirstWaitAndAwaitNestedRoutines) {
    auto* w = Make("w")->AddComponent<Waiter>();
    w->StartRoutine(w->Steps());
    EXPECT_EQ(w->done, std::vector<std::string>{"step1"});
    Step();
    EXPECT_EQ(w->done, (std::vector<std::string>{"step1", "step2"}));
    // Inner already began in the frame that added step2, so its two frames end here, and Steps
    // goes on in the same frame in which Inner ends.
    Step(2);
    EXPECT_EQ(w->done, (std::vector<std::string>{"step1", "step2", "inner", "after-inner"}));
    EXPECT_EQ(world().RunningRoutineCount(), 0u);
}

TEST_F(Routines, StopWhenTheOwnerIsDisabledOrDestroyed) {
    GameObject* a = Make("a");
    auto* byObject = a->AddComponent<Waiter>();
    auto* byComponent = Make("b")->AddComponent<Waiter>();
    auto* byDestroy = Make("c")->AddComponent<Waiter>();
    byObject->StartRoutine(byObject->WaitGame(0.5f));
    byComponent->StartRoutine(byComponent->WaitGame(0.5f));
    byDestroy->StartRoutine(byDestroy->WaitGame(0.5f));
    Step();
    a->SetActive(false);
    byComponent->SetEnabled(false);
    world().Destroy(byDestroy->gameObject());
    Advance(1);
    a->SetActive(true);
    byComponent->SetEnabled(true);
    Advance(1);
    // byDestroy's component must not be read after its object was destroyed, so only the routine
    // count speaks for it.
    EXPECT_TRUE(byObject->done.empty());
    EXPECT_TRUE(byComponent->done.empty());
    EXPECT_EQ(world().RunningRoutineCount(), 0u);
}

TEST_F(Routines, StoppedByHandle) {
    auto* w = Make("w")->AddComponent<Waiter>();
    RoutineHandle h = w->StartRoutine(w->WaitGame(0.2f));
    EXPECT_TRUE(w->IsRunning(h));
    w->StopRoutine(h);
    Advance(0.5f);
    EXPECT_TRUE(w->done.empty());
}

TEST_F(Routines, PhysicsStepsRunAtTheFixedStepOfGameTime) {
    int steps = 0;
    Make("c")->AddComponent<Counter>()->steps = &steps;
    Step();  // Start runs before the first steps count
    steps = 0;
    Advance(1);
    // About 50 calls in one second of game time mean a fixed step of 0.02 seconds.
    EXPECT_NEAR(steps, 50, 1);
    Time::SetTimeScale(0.0001f);
    steps = 0;
    Advance(1);
    EXPECT_EQ(steps, 0);
}

TEST(Callbacks, RemovalDuringItsOwnCallIsSafe) {
    Callback<int> cb;
    std::vector<std::string> seen;
    Subscription self;
    self = cb.Add([&](int v) {
        seen.push_back("first " + std::to_string(v));
        self.Remove();
    });
    // The returned Subscription is dropped here, and that does not remove the handler: it still
    // runs in the second call.
    cb.Add([&](int v) { seen.push_back("second " + std::to_string(v)); });
    cb.Invoke(1);
    cb.Invoke(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"first 1", "second 1", "second 2"}));
    EXPECT_EQ(cb.Count(), 1u);
}

TEST(Callbacks, AddedDuringACallRunFromTheNextCall) {
    Callback<> cb;
    int late = 0;
    // Every Invoke adds one more handler. The second call runs the one added by the first, while
    // the one it adds itself waits, so late is 1 and not 2.
    cb.Add([&] { cb.Add([&] { ++late; }); });
    cb.Invoke();
    EXPECT_EQ(late, 0);
    cb.Invoke();
    EXPECT_EQ(late, 1);
}

TEST_F(Routines, SubscriptionsEndWithTheirOwner) {
    SimpleCallback cb;
    int calls = 0;
    auto* w = Make("w")->AddComponent<Waiter>();
    w->Listen(cb, [&] { ++calls; });
    cb.Invoke();
    world().Destroy(w->gameObject());
    Step();
    cb.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(cb.HasHandlers());
}

}  // namespace
}  // namespace lumette
