/*
 * Works out what the board panel draws from plain coordinates and moves: the tiles to show, how
 * far they reach from a centre, which tile corners are round and which arrows link chained moves.
 * The functions keep no state, and both lists keep first-seen order.
 */
#include "game/board_layout.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_set>

#include "model/piece.h"

namespace vorrald {

std::vector<Coord> visibleCoords(const Board& board, const std::vector<Move>& activeMoves) {
    std::vector<Coord> coords = board.coords();
    // Seeding the set with the square's tiles lets add() drop a move target on the board or a tile
    // that two moves share.
    std::unordered_set<Coord, CoordIndexHash> listed(coords.begin(), coords.end());
    const auto add = [&](Coord c) {
        if (listed.insert(c).second) coords.push_back(c);
    };
    for (const BoardPiecePtr& piece : board.pieces())
        if (!board.inOuterBounds(piece->coord())) add(piece->coord());
    for (const Move& move : activeMoves) add(move.coord);
    return coords;
}

int coordExtent(Coord center, const std::vector<Coord>& coords) {
    int extent = 0;
    for (Coord c : coords) extent = std::max(extent, cardinalDistance(center, c));
    return extent;
}

// With above and right visible the mask is 3, which leaves just the below-left pair clear, so the
// result is 8.
int roundedCorners(int neighbours) {
    const auto open = [&](int a, int b) { return (neighbours & (a | b)) == 0; };
    return (open(above, left) ? 1 : 0) | (open(above, right) ? 2 : 0) | (open(right, below) ? 4 : 0) |
           (open(below, left) ? 8 : 0);
}

std::vector<ChainStep> visibleChainedMoves(const std::vector<std::vector<Move>>& chains) {
    std::vector<ChainStep> steps;
    const auto same = [](const ChainStep& a, const ChainStep& b) {
        return a.from == b.from && a.move.moveEffect == b.move.moveEffect && a.move.coord == b.move.coord &&
               a.move.targetType == b.move.targetType;
    };
    // Writing the bound as i + 1 < size keeps an empty chain from wrapping the unsigned size.
    for (const auto& chain : chains)
        for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
            const ChainStep step{chain[i].coord, chain[i + 1]};
            if (std::none_of(steps.begin(), steps.end(), [&](const ChainStep& s) { return same(s, step); }))
                steps.push_back(step);
        }
    return steps;
}

}  // namespace vorrald
