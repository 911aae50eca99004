/*
 * Writes and reads shop and inventory slots directly in a GameState, indexing them without a
 * bounds check.
 */
#include "support/round_fixture.h"

#include "model/piece.h"

namespace vorrald::testing {

void stockShop(GameState& state, const PlayerPieceData& kind, int pawns) {
    state.pawns = pawns;
    // Slots from openSlots up keep what they held; each piece is created with its slot's number.
    for (int slot = 0; slot < state.shop.openSlots; ++slot)
        state.shop.slots[std::size_t(slot)] = ShopPiece::create(kind, slot);
}

PiecePtr shopPiece(const GameState& state, int slot) { return state.shop.slots[std::size_t(slot)]; }

PiecePtr inventoryPiece(const GameState& state, int slot) { return state.inventory.slots[std::size_t(slot)]; }

}  // namespace vorrald::testing
