#pragma once

#include "round/game_meta_provider.h"
#include "round/game_provider.h"

namespace vorrald::testing {

// Situations a test sets up in a round on screen.
// Puts `kind` into every open shop slot and gives the player `pawns`.
void stockShop(GameState& state, const PlayerPieceData& kind, int pawns);
// The piece in that slot, or null.
PiecePtr shopPiece(const GameState& state, int slot);
PiecePtr inventoryPiece(const GameState& state, int slot);

}  // namespace vorrald::testing
