#pragma once

#include <vector>

#include "model/piece.h"

namespace vorrald {

// The acting order: every player piece before every enemy piece, each side in order of arrival
// unless a speed change moved a piece within its side's block.

// Inserts a player piece after the last player piece, an enemy piece at the end.
void enqueue(std::vector<BoardPiecePtr>& queue, const BoardPiecePtr& piece);
// Moves the piece `amount` places earlier (later when negative), held within its side's block.
// A piece that is not in the queue is left alone.
void changeSpeed(std::vector<BoardPiecePtr>& queue, const Piece& piece, int amount);

}  // namespace vorrald
