#pragma once

#include "keeping/action_log.h"

namespace vorrald {

// Where a round reports its log so that the round outlives its window: after every action and
// every turn while it is played, and once when it ends. A round without one keeps nothing (the
// simulator, a round being watched).
class RoundKeeping {
public:
    virtual ~RoundKeeping() = default;
    virtual void roundChanged(const ActionLog& log) = 0;
    // After the round's own bookkeeping (achievements, statistics, best round) has run.
    virtual void roundEnded(const ActionLog& log) = 0;
};

}  // namespace vorrald
