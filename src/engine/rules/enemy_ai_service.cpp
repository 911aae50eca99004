#include "rules/enemy_ai_service.h"

#include "content/effects.h"

namespace vorrald {

std::optional<Coord> enemy_ai_service::getPreferredMoveCoord(const Board& board, const std::vector<Move>& moves) {
    std::optional<Coord> best;
    int bestDistance = 0;
    for (const Move& move : moves) {
        if (move.targetType != MoveTargetType::blank || !move.moveEffect->effect->is<MovementEffectData>()) continue;
        const int d = distance(move.coord, board.center);
        // Strictly nearer only: a tie keeps the earlier move, as a stable sort would.
        if (!best || d < bestDistance) {
            best = move.coord;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace vorrald
