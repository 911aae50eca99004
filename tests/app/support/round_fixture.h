#pragma once

#include "game/engine_round.h"

namespace vorrald::testing {

// Situations a test sets up in a round on screen, reached without Qt's `slots` keyword in the way.
// Puts `kind` into every open shop slot and gives the player `pawns`.
void stockShop(GameState& state, const PlayerPieceData& kind, int pawns);
// The piece in that slot, or null.
PiecePtr shopPiece(const GameState& state, int slot);
PiecePtr inventoryPiece(const GameState& state, int slot);

}  // namespace vorrald::testing
