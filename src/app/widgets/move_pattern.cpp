#include "widgets/move_pattern.h"

#include <algorithm>
#include <map>

namespace vorrald {

namespace {
constexpr int minimumRadius = 3;
}

MovePatternBoard movePatternBoard(const MovePattern& moves) {
    MovePatternBoard board{.radius = minimumRadius, .tiles = {}};
    // Ordered by row, then column, so the views get the tiles in reading order.
    std::map<std::pair<int, int>, std::vector<const MoveEffect*>> effectsAt;
    for (const MoveChain& chain : moves)
        for (const MoveEffect& move : chain) {
            board.radius = std::max(board.radius, cardinalDistance(Coord{0, 0}, move.offset));
            if (move.offset != Coord{0, 0}) effectsAt[{move.offset.y, move.offset.x}].push_back(&move);
        }
    for (auto& [position, effects] : effectsAt)
        board.tiles.push_back({Coord{position.second, position.first}, std::move(effects)});
    return board;
}

}  // namespace vorrald
