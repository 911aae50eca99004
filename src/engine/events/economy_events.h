#pragma once

#include <vector>

#include "basics/piece_fwd.h"
#include "events/event.h"

namespace vorrald {

// Draws a new shop offer.
class RollShopEvent final : public EventOf<RollShopEvent> {};

// The player pays for a new offer.
class RerollShopEvent final : public EventOf<RerollShopEvent> {};

// The drawn offer, one piece per open slot.
class FillShopEvent final : public EventOf<FillShopEvent> {
public:
    explicit FillShopEvent(std::vector<ShopPiecePtr> pieces) : pieces(std::move(pieces)) {}
    const std::vector<ShopPiecePtr> pieces;
};

class UpgradeShopEvent final : public EventOf<UpgradeShopEvent> {};
class UpgradeInventoryEvent final : public EventOf<UpgradeInventoryEvent> {};

// Pays for a shop piece and empties its slot.
class BuyPieceEvent final : public EventOf<BuyPieceEvent> {
public:
    explicit BuyPieceEvent(ShopPiecePtr piece) : piece(std::move(piece)) {}
    const ShopPiecePtr piece;
};

// Puts a piece (a shop piece or an inventory piece) into an inventory slot. The constructor
// creates `placedPiece`: a new inventory piece of the same kind for `slot`.
class InventoryPlacePieceEvent final : public EventOf<InventoryPlacePieceEvent> {
public:
    InventoryPlacePieceEvent(PiecePtr piece, int slot);
    const PiecePtr piece;
    const int slot;
    const InventoryPiecePtr placedPiece;
};

// Stores the piece in the slot named by its `slot`.
class InventoryAddPieceEvent final : public EventOf<InventoryAddPieceEvent> {
public:
    explicit InventoryAddPieceEvent(InventoryPiecePtr piece) : piece(std::move(piece)) {}
    const InventoryPiecePtr piece;
};

// Empties the slot named by the piece's `slot`.
class InventoryRemovePieceEvent final : public EventOf<InventoryRemovePieceEvent> {
public:
    explicit InventoryRemovePieceEvent(InventoryPiecePtr piece) : piece(std::move(piece)) {}
    const InventoryPiecePtr piece;
};

// Merges `source` into `target`, the piece of the same kind already in the slot.
class InventoryMergePiecesEvent final : public EventOf<InventoryMergePiecesEvent> {
public:
    InventoryMergePiecesEvent(InventoryPiecePtr target, PiecePtr source)
        : target(std::move(target)), source(std::move(source)) {}
    const InventoryPiecePtr target;
    const PiecePtr source;
};

class GainPawnsEvent final : public EventOf<GainPawnsEvent> {
public:
    explicit GainPawnsEvent(int amount) : amount(amount) {}
    const int amount;
};

class SpendPawnsEvent final : public EventOf<SpendPawnsEvent> {
public:
    explicit SpendPawnsEvent(int amount) : amount(amount) {}
    const int amount;
};

}  // namespace vorrald
