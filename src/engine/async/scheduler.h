#pragma once

#include <chrono>
#include <coroutine>
#include <exception>

namespace vorrald {

using Duration = std::chrono::milliseconds;

// Thrown out of a wait whose scheduler has been cancelled: whatever was waiting belongs to
// something being torn down (a round whose screen is gone) and unwinds instead of going on.
struct WaitCancelled final : std::exception {
    const char* what() const noexcept override { return "wait cancelled"; }
};

// Where the game's waits happen. The engine only ever waits by `co_await scheduler.sleep(d)`;
// the tests and the simulator use the virtual clock, the application a timer on its event loop.
class Scheduler {
public:
    virtual ~Scheduler() = default;

    // Time elapsed on this scheduler's clock since it was created.
    virtual Duration now() const = 0;

    // Suspends the awaiting coroutine for `delay`. Even a zero delay goes through the queue, so
    // that a long run of waits never nests on the stack.
    auto sleep(Duration delay) {
        struct SleepAwaiter {
            Scheduler& scheduler;
            Duration delay;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<> waiting) { scheduler.resumeAfter(delay, waiting); }
            void await_resume() const {
                if (scheduler.isCancelled()) throw WaitCancelled{};
            }
        };
        return SleepAwaiter{*this, delay};
    }

    // Resumes `waiting` from the queue, after what is already due now: for a wait that ends when
    // something happens rather than after a time, so that it never resumes inside whatever told it.
    void resumeSoon(std::coroutine_handle<> waiting) { resumeAfter(Duration{0}, waiting); }

    // True once the scheduler's waits have been cancelled; every wait then ends by throwing
    // `WaitCancelled`.
    virtual bool isCancelled() const { return false; }

protected:
    // Resumes `waiting` once `delay` has passed, after everything already due at that time.
    virtual void resumeAfter(Duration delay, std::coroutine_handle<> waiting) = 0;
    // Lets a scheduler that shapes waits pass them on to the one that runs them.
    static void resumeOn(Scheduler& runner, Duration delay, std::coroutine_handle<> waiting) {
        runner.resumeAfter(delay, waiting);
    }
};

}  // namespace vorrald
