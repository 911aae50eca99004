#include "model/piece_lookups.h"

#include "content/enemy_pieces.h"
#include "content/player_special_pieces.h"

namespace vorrald {

bool isKing(const Piece& piece) { return piece.data->is<PlayerKingPieceData>(); }
bool isBoss(const Piece& piece) { return piece.data->is<EnemyBossPieceData>(); }

}  // namespace vorrald
