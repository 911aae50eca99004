#pragma once

#include <cstddef>

#include "game/round_session.h"
#include "model/piece.h"

namespace vorrald {

// What tests and tools reach inside a round on screen to set up or read a situation: the round
// itself and its meta state. The views and the rest of the application never use it.
struct RoundSessionAccess {
    static GameProvider& round(RoundSession& session) { return session.round_->controller.game(); }
    static GameMetaProvider& meta(RoundSession& session) { return session.round_->controller.meta(); }
    // Puts `kind` into every open shop slot and gives the player `pawns`; the views follow at the
    // next refresh.
    static void stockShop(RoundSession& session, const PlayerPieceData& kind, int pawns) {
        GameState& state = session.round_->controller.game().state();
        state.pawns = pawns;
        for (int slot = 0; slot < state.shop.openSlots; ++slot)
            state.shop.slots[std::size_t(slot)] = ShopPiece::create(kind, slot);
    }
};

}  // namespace vorrald
