#pragma once

#include <stdexcept>

#include "round/action_log.h"
#include "round/headless_round.h"

namespace vorrald {

// A log that this round does not follow: an action comes at an event the round never reaches, or
// is not allowed where it comes.
class ReplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Starts `round` on the log's seed and takes each action once as many events have been handled as
// when the player took it, then lets the round run until nothing is left in flight.
void replayRound(HeadlessRound& round, const ActionLog& log);

}  // namespace vorrald
