/*
 * Builds the wait awaiters and hands their conditions to the world's scheduler. A call such as
 * WaitSeconds only fills in a WaitCondition; co_await then suspends the routine, and await_suspend
 * moves the condition to World::SuspendCurrent along with the handle to resume.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace lumette {

// When this returns, the coroutine goes on to final_suspend, so a routine awaiting this one
// resumes as it would after a normal end.
void Routine::promise_type::unhandled_exception() {
    // A failing routine ends; the game goes on.
    try {
        // Raises the exception in flight again so that the handlers below can tell its type.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine stopped by an error: ") + e.what());
    } catch (...) {
        Log::Error("Routine stopped by an unknown error");
    }
}

void WaitAwaiter::await_suspend(co::coroutine_handle<> h) {
    World::SuspendCurrent(h, std::move(condition));
}

namespace {
WaitAwaiter Make(WaitCondition::Kind kind, double amount = 0, int frames = 0) {
    WaitAwaiter w;
    w.condition.kind = kind;
    w.condition.until = amount;  // made absolute when the routine suspends
    w.condition.frames = frames;
    return w;
}
}  // namespace

WaitAwaiter WaitSeconds(float seconds) {
    return Make(WaitCondition::Kind::GameSeconds, seconds);
}
WaitAwaiter WaitRealSeconds(float seconds) {
    return Make(WaitCondition::Kind::RealSeconds, seconds);
}
WaitAwaiter WaitFrames(int frames) {
    return Make(WaitCondition::Kind::Frames, 0, frames);
}
WaitAwaiter NextFrame() {
    return Make(WaitCondition::Kind::NextFrame);
}
WaitAwaiter WaitEndOfFrame() {
    return Make(WaitCondition::Kind::EndOfFrame);
}
WaitAwaiter WaitPhysicsStep() {
    return Make(WaitCondition::Kind::PhysicsStep);
}
WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    WaitAwaiter w = Make(WaitCondition::Kind::Until);
    w.condition.predicate = std::move(predicate);
    return w;
}

}  // namespace lumette
