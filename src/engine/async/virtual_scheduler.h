#pragma once

#include <cstdint>
#include <queue>
#include <vector>

#include "async/scheduler.h"

namespace vorrald {

// A clock that jumps straight to the next due wait: a paced round runs in a fraction of its
// on-screen time, with exactly the interleaving that real time would give. Among waits due at
// the same time, the one scheduled first resumes first.
class VirtualScheduler final : public Scheduler {
public:
    VirtualScheduler() = default;
    VirtualScheduler(const VirtualScheduler&) = delete;
    VirtualScheduler& operator=(const VirtualScheduler&) = delete;

    Duration now() const override { return now_; }

    // Resumes due waits in order until none is left; returns how many were resumed.
    std::uint64_t runUntilIdle();
    // Resumes every wait due at or before `time`, then sets the clock to `time`.
    std::uint64_t runUntil(Duration time);
    // Resumes the next due wait, if any; false when none is left.
    bool runNext() { return resumeNext(); }
    std::size_t pending() const { return queue_.size(); }
    // Ends every pending wait at once with `WaitCancelled` (and every later one), so that what
    // waits unwinds and frees itself before what it refers to is destroyed.
    void cancelWaits();
    bool isCancelled() const override { return cancelled_; }

protected:
    void resumeAfter(Duration delay, std::coroutine_handle<> waiting) override;

private:
    struct Wake {
        Duration due;
        std::uint64_t order;
        std::coroutine_handle<> waiting;
        bool operator>(const Wake& other) const { return due != other.due ? due > other.due : order > other.order; }
    };
    bool resumeNext();

    Duration now_{0};
    bool cancelled_ = false;
    std::uint64_t nextOrder_ = 0;
    std::priority_queue<Wake, std::vector<Wake>, std::greater<>> queue_;
};

}  // namespace vorrald
