#pragma once

#include "model/board.h"
#include "model/game_state.h"

namespace vorrald {

// Puts the player's King on the centre tile, (0, 0), and returns him.
BoardPiecePtr placeKing(Board& board);

// How every round starts: the King alone in the middle of the board, and the standard schedule.
void setUpNewRound(GameState& state);

}  // namespace vorrald
