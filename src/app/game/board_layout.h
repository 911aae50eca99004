#pragma once

#include <vector>

#include "kinds/move.h"
#include "model/board.h"
#include "basics/coord.h"

namespace vorrald {

// Which tiles the board panel draws and how they join: the board square, pieces that stand
// outside it and the targets of the piece under the player's attention.

// The board square column by column, then pieces outside it in board order, then the targets of
// `activeMoves` not yet listed; no coordinate twice.
std::vector<Coord> visibleCoords(const Board& board, const std::vector<Move>& activeMoves);

// The largest cardinal distance from the board's centre to any of `coords` (0 for none).
int coordExtent(Coord center, const std::vector<Coord>& coords);

// Which of the four tiles beside `c` are visible: bit 0 above, 1 right, 2 below, 3 left.
enum NeighbourBits { above = 1, right = 2, below = 4, left = 8 };
template <class Visible>
int neighbourMask(Coord c, const Visible& isVisible) {
    return (isVisible(c + Coord{0, -1}) ? above : 0) | (isVisible(c + Coord{1, 0}) ? right : 0) |
           (isVisible(c + Coord{0, 1}) ? below : 0) | (isVisible(c + Coord{-1, 0}) ? left : 0);
}

// The corners to round, from the neighbour mask: a corner is rounded when neither tile beside it
// is visible. Bit 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left.
int roundedCorners(int neighbours);

// One arrow of a move chain: from a tile toward the next move of the chain.
struct ChainStep {
    Coord from;
    Move move;
};

// Consecutive pairs of every chain, without repeats, in chain order.
std::vector<ChainStep> visibleChainedMoves(const std::vector<std::vector<Move>>& chains);

}  // namespace vorrald
