#include "rules/enemy_wave_service.h"

#include <map>
#include <utility>

#include "content/piece_data_service.h"

namespace vorrald {

namespace {

// Fisher-Yates from the back, one draw per step; the draw order is part of a seed's meaning.
void shuffle(Rng& rng, std::vector<Coord>& coords) {
    for (auto n = static_cast<std::uint32_t>(coords.size()); n > 1;) {
        const std::uint32_t j = rng.nextBelow(n);
        --n;
        std::swap(coords[n], coords[j]);
    }
}

// The free tiles of the square ring `depth` steps inside the board's border (outside it when
// negative), in the board's coordinate order; nothing when the square has no such ring.
std::vector<Coord> freeRingCoords(const Board& board, int depth) {
    const Coord min = board.center + board.boardMinBounds() + Coord{depth, depth};
    const Coord max = board.center + board.boardMaxBounds() - Coord{depth, depth};
    std::vector<Coord> free;
    const auto keepIfFree = [&](Coord c) {
        if (!board.isOccupied(c)) free.push_back(c);
    };
    for (int x = min.x; x <= max.x; ++x) {
        if (x == min.x || x == max.x) {
            for (int y = min.y; y <= max.y; ++y) keepIfFree({x, y});
        } else {
            keepIfFree({x, min.y});
            keepIfFree({x, max.y});
        }
    }
    return free;
}

std::vector<Coord> nearestFreeRing(const Board& board) {
    const int rings = (board.boardMaxBounds().x - board.boardMinBounds().x) / 2;
    for (int depth = 1; depth <= rings; ++depth)
        if (auto free = freeRingCoords(board, depth); !free.empty()) return free;
    // Every tile of the square is taken. Rings outside it grow while the pieces are finite, so
    // this ends after at most one ring per piece.
    for (int depth = -1;; --depth)
        if (auto free = freeRingCoords(board, depth); !free.empty()) return free;
}

const EnemyPieceData& falseKing() { return *PieceDataService::instance().bossPieces.front(); }

// The enemy kinds by wave cost, each group in catalogue order.
const std::map<int, std::vector<const EnemyPieceData*>>& kindsByCost() {
    static const auto groups = [] {
        std::map<int, std::vector<const EnemyPieceData*>> byCost;
        for (const EnemyPieceData* kind : PieceDataService::instance().enemyPieces)
            byCost[kind->waveCost].push_back(kind);
        return byCost;
    }();
    return groups;
}

}  // namespace

std::vector<BoardPiecePtr> enemy_wave_service::generateEnemyWave(Rng& rng, std::vector<Coord> coords, int points) {
    shuffle(rng, coords);
    std::vector<BoardPiecePtr> wave;
    for (Coord coord : coords) {
        if (points <= 0) break;
        // The most expensive group that still fits (costs of 0 or below never do).
        auto group = kindsByCost().upper_bound(points);
        if (group == kindsByCost().begin()) break;
        --group;
        if (group->first < 1) break;
        const auto& kinds = group->second;
        const EnemyPieceData& kind = *kinds[rng.nextBelow(static_cast<std::uint32_t>(kinds.size()))];
        wave.push_back(BoardPiece::create(kind, coord));
        points -= group->first;
    }
    return wave;
}

std::vector<BoardPiecePtr> enemy_wave_service::generateEnemyBossWave(Rng& rng, std::vector<Coord> coords) {
    if (coords.empty()) return {};
    shuffle(rng, coords);
    std::vector<BoardPiecePtr> wave{BoardPiece::create(falseKing(), coords.front())};
    coords.erase(coords.begin());
    for (BoardPiecePtr& escort : generateEnemyWave(rng, std::move(coords), bossWavePoints))
        wave.push_back(std::move(escort));
    return wave;
}

std::vector<BoardPiecePtr> enemy_wave_service::generateEnemyBossWave(Rng& rng, const Board& board) {
    if (auto border = freeBorderCoords(board); !border.empty()) return generateEnemyBossWave(rng, std::move(border));
    std::vector<Coord> ring = nearestFreeRing(board);
    shuffle(rng, ring);
    return {BoardPiece::create(falseKing(), ring.front())};
}

std::vector<Coord> enemy_wave_service::freeBorderCoords(const Board& board) {
    std::vector<Coord> free;
    for (Coord c : board.borderCoords())
        if (!board.isOccupied(c)) free.push_back(c);
    return free;
}

// The False King arrives first, then his escort; he comes even when the border is full.
std::optional<std::vector<BoardPiecePtr>> enemy_wave_service::spawnWave(const TurnData& entry, Rng& rng,
                                                                        const Board& board) {
    switch (entry.kind()) {
        case TurnKind::wave:
            return generateEnemyWave(rng, freeBorderCoords(board), static_cast<const WaveTurnData&>(entry).wavePoints);
        case TurnKind::boss: return generateEnemyBossWave(rng, board);
        case TurnKind::simple:
        case TurnKind::final: return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace vorrald
