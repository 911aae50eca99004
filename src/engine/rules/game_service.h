#pragma once

#include <ranges>
#include <vector>

#include "basics/coord.h"
#include "kinds/move.h"
#include "kinds/piece_data.h"
#include "model/board.h"

namespace vorrald {

// Evaluates move patterns into moves on a board. The kind and the tile are given apart from any
// piece, so the same call also answers what a kind would do standing on some other tile. The
// move cache evaluates pieces with this after every board change: it allocates only the result
// and finds pieces by the board's tile index.
namespace game_service {

// One list per chain of the kind's pattern, in order, each with one move per entry. A chain
// is open until its first occupied tile: that move is valid or invalid by the effect's target
// flags, and every later entry of the chain is invalid. The board's bounds are not consulted.
std::vector<std::vector<Move>> getPieceMoveChains(const Board& board, const PieceData& kind, Coord coord);
// The chains' moves joined end to end.
std::vector<Move> getPieceMoves(const Board& board, const PieceData& kind, Coord coord);
// The same moves appended to `moves`, for callers that reuse a buffer.
void appendPieceMoves(const Board& board, const PieceData& kind, Coord coord, std::vector<Move>& moves);
}  // namespace game_service

// The moves of the given target type, in order, as a lazy view of `moves`.
inline auto whereTargetType(const std::vector<Move>& moves, MoveTargetType type) {
    return moves | std::views::filter([type](const Move& move) { return move.targetType == type; });
}

}  // namespace vorrald
