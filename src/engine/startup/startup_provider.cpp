#include "startup/startup_provider.h"

#include <coroutine>
#include <exception>
#include <string>
#include <utility>

#include "async/detached.h"

namespace vorrald {

namespace detail {

// Counts down the initialisations still running and resumes the one waiting for all of them. Not in
// an anonymous namespace: the frame of `StartupProvider::initialize`, which has linkage, holds it.
struct InitializationJoin {
    std::size_t remaining = 0;
    std::coroutine_handle<> waiting;
    std::vector<std::exception_ptr> errors;

    void arrive() {
        // The waiting coroutine may end, and this join with its frame, as soon as it resumes.
        if (--remaining == 0 && waiting) std::exchange(waiting, {}).resume();
    }

    struct Awaiter {
        InitializationJoin& join;
        bool await_ready() const noexcept { return join.remaining == 0; }
        void await_suspend(std::coroutine_handle<> handle) noexcept { join.waiting = handle; }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() { return Awaiter{*this}; }
};

}  // namespace detail

namespace {

detail::DetachedRun runJoined(Task<void> task, detail::InitializationJoin* join, std::size_t index) {
    try {
        co_await std::move(task);
    } catch (...) {
        join->errors[index] = std::current_exception();
    }
    join->arrive();
}

}  // namespace

Task<void> StartupProvider::initialize() {
    co_await InitProvider::initialize();
    const std::vector<InitProvider*> holders = holders_;
    detail::InitializationJoin join;
    join.remaining = holders.size();
    join.errors.resize(holders.size());
    for (std::size_t i = 0; i < holders.size(); ++i) runJoined(holders[i]->startInitialization(), &join, i);
    co_await join;
    for (std::size_t i = 0; i < join.errors.size(); ++i)
        if (join.errors[i])
            logger_.log(LogLevel::error,
                        "initialization " + std::to_string(i) + " failed: " + detail::describe(join.errors[i]),
                        "StartupProvider");
    logger_.log("initialize", "StartupProvider");
    notifyListeners();
}

}  // namespace vorrald
