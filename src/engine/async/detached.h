#pragma once

#include <coroutine>
#include <exception>
#include <string>

#include "async/scheduler.h"
#include "async/task.h"
#include "util/logger.h"

namespace vorrald {

namespace detail {
// A fire-and-forget coroutine: it starts at once and its frame frees itself when it finishes.
struct DetachedRun {
    struct promise_type {
        DetachedRun get_return_object() noexcept { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };
};

inline std::string describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

template <class T>
DetachedRun runDetached(Task<T> task, Logger* logger, std::string source) {
    std::exception_ptr error;
    try {
        co_await std::move(task);
    } catch (const WaitCancelled&) {
        // Torn down on purpose: nothing went wrong.
    } catch (...) {
        error = std::current_exception();
    }
    if (error) logger->log(LogLevel::error, "unhandled error: " + describe(error), source);
}
}  // namespace detail

// Starts `task` without awaiting it; a result is dropped. The task runs until its first wait
// right away; its frame lives until it finishes, and an exception that escapes it is logged on
// behalf of `source` rather than lost.
template <class T>
void startDetached(Task<T> task, Logger& logger, std::string source) {
    detail::runDetached(std::move(task), &logger, std::move(source));
}

}  // namespace vorrald
