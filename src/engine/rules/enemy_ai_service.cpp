#include "rules/enemy_ai_service.h"

#include "content/effects.h"

namespace vorrald {

const EnemyAiService& EnemyAiService::instance() {
    static const EnemyAiService service;
    return service;
}

std::optional<Coord> EnemyAiService::getPreferredMoveCoord(const Board& board, const std::vector<Move>& moves) const {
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
