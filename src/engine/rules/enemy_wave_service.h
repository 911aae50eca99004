#pragma once

#include <optional>
#include <vector>

#include "basics/coord.h"
#include "kinds/turn_data.h"
#include "model/board.h"
#include "model/piece.h"
#include "model/rng.h"

namespace vorrald {

// Turns wave points into enemy pieces on free tiles. Every draw comes from the stream passed in,
// in a fixed order (the shuffle of the tiles, then one draw per enemy), so a seeded stream gives
// the same wave everywhere.
namespace enemy_wave_service {

// Greedy: on each tile of the shuffled list, in order, one enemy of the most expensive wave
// cost that still fits, drawn uniformly within that cost, until the points or the tiles run
// out. Unspent points are lost.
std::vector<BoardPiecePtr> generateEnemyWave(Rng& rng, std::vector<Coord> coords, int points);
// The False King on the first tile of the shuffled list, then a wave of the boss points on the
// rest. Nothing when no tile is given.
std::vector<BoardPiecePtr> generateEnemyBossWave(Rng& rng, std::vector<Coord> coords);
// The boss wave as the end of the boss turn brings it: on the board's free border tiles, as
// above. When no border tile is free, the False King still arrives, alone, on a free tile of
// the ring nearest the border that has one (inner rings first; only a board full to the
// centre sends him to the rings just outside it). A boss that silently failed to appear would
// hand the player the round at the next final turn without a fight, and a full border is a
// position a player builds on purpose; his escort, like any wave, needs border tiles and is
// lost.
std::vector<BoardPiecePtr> generateEnemyBossWave(Rng& rng, const Board& board);

// The enemies that appear at the end of a turn of this schedule entry: a wave of its points on
// the board's free border tiles, or the boss wave; nothing for an entry that brings no wave.
std::optional<std::vector<BoardPiecePtr>> spawnWave(const TurnData& entry, Rng& rng, const Board& board);

// The border tiles no piece stands on, in the board's coordinate order: where waves appear.
std::vector<Coord> freeBorderCoords(const Board& board);

// Wave points of the escort that comes with the False King.
inline constexpr int bossWavePoints = 30;

}  // namespace enemy_wave_service

}  // namespace vorrald
