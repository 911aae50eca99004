#pragma once

#include <array>

#include "async/scheduler.h"

namespace vorrald {

// How fast a turn plays out: 1x is the game's own rhythm, 2x and 4x divide every pause of a
// round by that much. Speed changes only the waits, never what happens or in which order.
namespace battle_speed {
inline constexpr std::array<int, 3> choices{1, 2, 4};
// The choice after `speed`, back to 1x after the last; an unknown speed gives 1x.
int next(int speed);
// `speed` if it is one of the choices, else 1x.
int valid(int speed);
}  // namespace battle_speed

// The round's waits, shortened by the battle speed, run on another scheduler (the screen's timer
// or a virtual clock). A new speed holds from the next wait on.
class BattleSpeedScheduler final : public Scheduler {
public:
    explicit BattleSpeedScheduler(Scheduler& runner) : runner_(runner) {}

    void setSpeed(int speed) { speed_ = battle_speed::valid(speed); }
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
