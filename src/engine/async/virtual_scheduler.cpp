/*
 * Runs queued coroutines in order of due time without really waiting, moving the clock to each
 * one's due time.
 */
#include "async/virtual_scheduler.h"

namespace vorrald {

void VirtualScheduler::resumeAfter(Duration delay, std::coroutine_handle<> waiting) {
    queue_.push(Wake{now_ + (delay.count() > 0 ? delay : Duration{0}), nextOrder_++, waiting});
}

bool VirtualScheduler::resumeNext() {
    if (queue_.empty()) return false;
    Wake wake = queue_.top();
    // Popped before resuming, since the coroutine may queue its next wait meanwhile.
    queue_.pop();
    now_ = wake.due;
    wake.waiting.resume();
    return true;
}

std::uint64_t VirtualScheduler::runUntilIdle() {
    std::uint64_t resumed = 0;
    while (resumeNext()) ++resumed;
    return resumed;
}

void VirtualScheduler::cancelWaits() {
    // Set first, so that each resumed wait throws; waits queued during the unwinding are drained
    // too.
    cancelled_ = true;
    while (!queue_.empty()) {
        const Wake wake = queue_.top();
        queue_.pop();
        wake.waiting.resume();
    }
}

std::uint64_t VirtualScheduler::runUntil(Duration time) {
    std::uint64_t resumed = 0;
    while (!queue_.empty() && queue_.top().due <= time) {
        resumeNext();
        ++resumed;
    }
    if (now_ < time) now_ = time;
    return resumed;
}

}  // namespace vorrald
