#pragma once

#include <array>
#include <vector>

#include "kinds/piece_data.h"

namespace vorrald {

// Every piece kind, in the orders the shop, the catalog screens and the wave generator use.
class PieceDataService {
public:
    static const PieceDataService& instance();

    // Frog, Lance, Sling, Crab.
    const std::vector<const EnemyPieceData*> enemyPieces;
    // The False King.
    const std::vector<const EnemyPieceData*> bossPieces;
    // Ten families, each ranks 0 to 2.
    const std::vector<std::array<const PlayerPieceData*, 3>> playerPieceFamilies;
    // King, Flag, Lasso Spell, Tornado Spell, Moat, Wall, Obstacle, Tentacle.
    const std::vector<const PlayerPieceData*> specialPieces;

    // The families flattened in order, then the special kinds.
    std::vector<const PlayerPieceData*> playerPieces() const;

private:
    PieceDataService();
};

}  // namespace vorrald
