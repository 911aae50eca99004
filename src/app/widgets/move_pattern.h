#pragma once

#include <vector>

#include "kinds/move.h"

namespace vorrald {

// A piece kind's moves drawn around it on a small square board, as the catalog shows them.
struct MovePatternBoard {
    // Offsets run from -radius to radius on both axes; the board has 2 * radius + 1 tiles a side.
    int radius = 0;
    // The offsets that some move effect reaches, each with those effects in chain order. Tiles in
    // row order (y, then x); the piece's own tile is never among them.
    struct Tile {
        Coord offset;
        std::vector<const MoveEffect*> effects;
    };
    std::vector<Tile> tiles;
};

// The board for a kind's moves: as far out as its farthest move (counted in the larger axis
// distance), but never less than 3 tiles, so short patterns still read as a board.
MovePatternBoard movePatternBoard(const MovePattern& moves);

}  // namespace vorrald
