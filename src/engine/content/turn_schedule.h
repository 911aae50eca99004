#pragma once

#include <vector>

#include "kinds/turn_data.h"

namespace vorrald {

// The 26 entries of every round: six waves of 10 to 60 points, each followed by three peaceful
// turns (the 2nd, 4th and 6th waves grow the board), the boss wave, and the final entry.
const std::vector<const TurnData*>& standardTurnSchedule();

}  // namespace vorrald
