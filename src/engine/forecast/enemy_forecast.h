#pragma once

#include <vector>

#include "basics/coord.h"
#include "keeping/action_log.h"
#include "model/game_state.h"
#include "util/logger.h"

namespace vorrald {

// What one enemy on the board will do in the coming turn if the player changes nothing.
struct EnemyForecast {
    // Where it stands now.
    Coord from;
    // The tiles it walks to, in order; empty when it does not move.
    std::vector<Coord> walk;
    // The tiles it strikes (damages or puts an effect on), in order.
    std::vector<Coord> strikes;
    friend bool operator==(const EnemyForecast&, const EnemyForecast&) = default;
};

// Plays the round of `log` again out of sight, then its coming turn, and reports every enemy on
// the board before that turn that walks or strikes during it, in board order. The round the
// player sees is never touched: the copy has its own state and random streams, rebuilt from the
// seed, so the King and every piece act as they will, earlier moves blocking later ones. Empty
// when the log cannot be followed (the ReplayError is logged as information) or does not lead to `round` as it
// stands (something reached it outside the player's actions, as tools and tests do).
std::vector<EnemyForecast> forecastEnemies(const ActionLog& log, const GameState& round, Logger& logger);

}  // namespace vorrald
