#pragma once

#include <optional>
#include <vector>

#include "kinds/move.h"
#include "model/board.h"

namespace vorrald {

// Chooses where an enemy that has nothing to strike walks: one step of its pattern towards the
// King, who always stands at the board's centre.
namespace enemy_ai_service {

// The free movement tile (a blank Movement move) nearest to the board's centre by axis
// distance; among equally near tiles the one defined first in the pattern. Nothing when the
// enemy has no free movement tile. Nearer than where it stands is not required, and the
// board's bounds play no part.
std::optional<Coord> getPreferredMoveCoord(const Board& board, const std::vector<Move>& moves);
}  // namespace enemy_ai_service

}  // namespace vorrald
