#include "kinds/turn_data.h"

#include "rules/enemy_wave_service.h"

namespace vorrald {

std::optional<std::vector<BoardPiecePtr>> WaveTurnData::spawnWave(Rng& rng, const Board& board) const {
    return EnemyWaveService::instance().generateEnemyWave(rng, EnemyWaveService::freeBorderCoords(board), wavePoints);
}

// The False King arrives first, then his escort; he comes even when the border is full.
std::optional<std::vector<BoardPiecePtr>> BossTurnData::spawnWave(Rng& rng, const Board& board) const {
    return EnemyWaveService::instance().generateEnemyBossWave(rng, board);
}

}  // namespace vorrald
