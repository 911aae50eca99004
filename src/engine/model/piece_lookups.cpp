/*
 * Tells kings and bosses by the role of the piece's kind.
 */
#include "model/piece_lookups.h"

namespace vorrald {

bool isKing(const Piece& piece) { return piece.data->role == PieceRole::king; }
bool isBoss(const Piece& piece) { return piece.data->role == PieceRole::boss; }

}  // namespace vorrald
