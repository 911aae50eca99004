#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "keeping/action_log.h"
#include "keeping/round_keeping.h"
#include "round/headless_round.h"

namespace vorrald {

// A log that this round does not follow: an action comes at an event the round never reaches, or
// is not allowed where it comes.
class ReplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Takes one logged action on `game`; throws std::logic_error where the round does not allow it.
void takeLoggedAction(GameProvider& game, const RoundAction& action);

// Takes each of the log's actions on `game`, started on the log's seed, once as many events have
// been handled as when the player took it; `clock` runs the round's waits. Returns after the last
// action, with what it started still in flight.
void takeLoggedActions(GameProvider& game, VirtualScheduler& clock, const ActionLog& log);

// Rebuilds `game`, not yet started, from `log` on `clock`: started on the log's seed, its actions
// taken, and what they started played out. Throws ReplayError when the round does not follow the log.
void rebuildRound(GameProvider& game, VirtualScheduler& clock, const ActionLog& log, Logger& logger);

// Starts `round` on the log's seed, takes the log's actions, then lets the round run until nothing
// is left in flight.
void replayRound(HeadlessRound& round, const ActionLog& log);

// Plays the log through on records of its own, which nothing else sees: why the round does not
// follow it (the ReplayError's reason), or none when it does. A log that carries its result must
// end the round there, as it says.
std::optional<std::string> replayRefusal(const ActionLog& log, Logger& logger);

// A kept round that the player gives up without playing on: rebuilt from its log, silently and at
// once, on the profile's holders, and lost as giving up on screen loses it (unless its last turn
// already ends it), then reported to `keeping` as ended. Throws ReplayError as `rebuildRound`, having
// counted nothing.
void abandonLoggedRound(const ActionLog& log, Logger& logger, AchievementsProvider& achievements,
                        StatisticsProvider& statistics, RoundKeeping& keeping);

// The end of a kept round that the profile's records do not hold yet (a kill cut its record short):
// rebuilt from its log, silently and at once, on the profile's holders, where its actions end it as
// they did. Throws ReplayError, having counted nothing, as `rebuildRound` does or when the round
// does not end there; `replayRefusal` tells beforehand whether it ends as the log says.
void replayLoggedEnd(const ActionLog& log, Logger& logger, AchievementsProvider& achievements,
                     StatisticsProvider& statistics);

}  // namespace vorrald
