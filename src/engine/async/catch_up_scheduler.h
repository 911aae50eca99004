#pragma once

#include "async/scheduler.h"
#include "async/virtual_scheduler.h"

namespace vorrald {

// A round's clock on screen: the screen's timer, except while a kept round is rebuilt from its
// log, when its waits go to a virtual clock that runs them at once, in the order real time would.
// Switch only while no wait is pending, so that none is left on the clock that stops serving.
class CatchUpScheduler final : public Scheduler {
public:
    explicit CatchUpScheduler(Scheduler& screen) : screen_(screen) {}

    // The clock the round runs on while catching up.
    VirtualScheduler& catchUpClock() { return catchUp_; }
    void setCatchingUp(bool catchingUp) { catchingUp_ = catchingUp; }
    bool catchingUp() const { return catchingUp_; }

    Duration now() const override { return catchingUp_ ? catchUp_.now() : screen_.now(); }
    bool isCancelled() const override { return catchingUp_ ? catchUp_.isCancelled() : screen_.isCancelled(); }

protected:
    void resumeAfter(Duration delay, std::coroutine_handle<> waiting) override {
        resumeOn(catchingUp_ ? static_cast<Scheduler&>(catchUp_) : screen_, delay, waiting);
    }

private:
    Scheduler& screen_;
    VirtualScheduler catchUp_;
    bool catchingUp_ = false;
};

}  // namespace vorrald
