#pragma once

#include <algorithm>

#include "async/scheduler.h"

namespace vorrald {

// The round's waits, shortened by the battle speed (a divisor of every wait, 1 for the game's own
// rhythm), run on another scheduler (the screen's timer or a virtual clock). A new speed holds
// from the next wait on.
class BattleSpeedScheduler final : public Scheduler {
public:
    explicit BattleSpeedScheduler(Scheduler& runner) : runner_(runner) {}

    void setSpeed(int speed) { speed_ = std::max(1, speed); }
    int speed() const { return speed_; }

    Duration now() const override { return runner_.now(); }
    bool isCancelled() const override { return runner_.isCancelled(); }

protected:
    void resumeAfter(Duration delay, std::coroutine_handle<> waiting) override {
        resumeOn(runner_, delay / speed_, waiting);
    }

private:
    Scheduler& runner_;
    int speed_ = 1;
};

}  // namespace vorrald
