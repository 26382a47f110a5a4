#pragma once
// Timed routines: C++20 coroutines run by the world's scheduler and owned by a component.
//     Routine Blink() { co_await WaitSeconds(0.5f); ... co_await Other(); }
// A routine runs at once up to its first wait. Awaiting another Routine runs it to its end first.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Coroutine.h"

namespace lumette {

struct RoutineTask;

// Asks the scheduler to resume h next, once the running coroutine has suspended.
void TransferTo(co::coroutine_handle<> h) noexcept;

class Routine {
public:
    struct promise_type {
        co::coroutine_handle<> continuation;
        Routine get_return_object() {
            return Routine(co::coroutine_handle<promise_type>::from_promise(*this));
        }
        co::suspend_always initial_suspend() noexcept { return {}; }
        // Control passes between nested routines through the scheduler rather than by symmetric
        // transfer, so no tail calls are needed (older phone browsers' wasm lacks them).
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            void await_suspend(co::coroutine_handle<promise_type> h) noexcept {
                if (h.promise().continuation) TransferTo(h.promise().continuation);
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = co::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            handle_ = o.handle_;
            o.handle_ = nullptr;
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }

    // Awaiting a routine from another one.
    bool await_ready() const noexcept { return done(); }
    void await_suspend(co::coroutine_handle<> parent) noexcept {
        handle_.promise().continuation = parent;
        TransferTo(handle_);
    }
    void await_resume() const noexcept {}

private:
    void Destroy() {
        if (handle_) handle_.destroy();
        handle_ = nullptr;
    }
    Handle handle_;
};

// What a suspended routine waits for.
struct WaitCondition {
    enum class Kind { NextFrame, GameSeconds, RealSeconds, Frames, EndOfFrame, PhysicsStep, Until };
    Kind kind = Kind::NextFrame;
    double until = 0;  // GameSeconds / RealSeconds: the clock value to reach
    int frames = 0;
    std::function<bool()> predicate;
};

// The awaitables. Each records its condition on the routine being run.
struct WaitAwaiter {
    WaitCondition condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(co::coroutine_handle<> h);
    void await_resume() const noexcept {}
};

WaitAwaiter WaitSeconds(float seconds);      // game time: scaled by the time scale
WaitAwaiter WaitRealSeconds(float seconds);  // real time: ignores the time scale
WaitAwaiter WaitFrames(int frames);          // n frames; 0 or 1 resumes next frame
WaitAwaiter NextFrame();
WaitAwaiter WaitEndOfFrame();                            // after LateUpdate of this frame
WaitAwaiter WaitPhysicsStep();                           // after the next physics step
WaitAwaiter WaitUntil(std::function<bool()> predicate);  // checked once a frame after Update

// Identifies one started routine so its owner can stop it.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

}  // namespace lumette
