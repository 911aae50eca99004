#pragma once

#include <memory>
#include <string>
#include <vector>

#include "basics/coord.h"
#include "basics/piece_fwd.h"
#include "kinds/piece_data.h"

namespace vorrald {

class Board;

// A piece instance. Every construction makes a new identity (a UUID), so a piece made from another
// (placed from the shop, moved between inventory slots, recalled) is a different piece with full
// hit points, no experience, no shield and no effects. Its kind resolves events for it, with the
// piece as context.
class Piece : public std::enable_shared_from_this<Piece> {
public:
    Piece(const Piece&) = delete;
    Piece& operator=(const Piece&) = delete;
    virtual ~Piece() = default;

    const std::string& id() const { return id_; }

    const PieceData* data;
    // False once the piece has left the board; such a piece no longer moves, acts or leaves again.
    bool alive = true;
    int hp;
    int maxHp;
    int xp = 0;
    int shield = 0;
    std::vector<AppliedEffectPtr> effects;

    bool isPlayerPiece() const { return data->isPlayerKind(); }
    // The piece's situation: exactly one of these is not null.
    virtual BoardPiece* asBoardPiece() { return nullptr; }
    virtual const BoardPiece* asBoardPiece() const { return nullptr; }
    virtual const InventoryPiece* asInventoryPiece() const { return nullptr; }
    virtual const ShopPiece* asShopPiece() const { return nullptr; }

    friend bool operator==(const Piece& a, const Piece& b) { return &a == &b || a.id_ == b.id_; }

protected:
    explicit Piece(const PieceData& data);

private:
    std::string id_;
};

// A piece on the board, at an absolute coordinate. The board keeps an index of coordinates, so
// only the board moves a piece that stands on it.
class BoardPiece final : public Piece {
public:
    BoardPiece(const PieceData& data, Coord coord) : Piece(data), coord_(coord) {}
    static BoardPiecePtr create(const PieceData& data, Coord coord) {
        return std::make_shared<BoardPiece>(data, coord);
    }

    Coord coord() const { return coord_; }
    // True once the piece has executed its turn in the current turn.
    bool hasActed = false;

    BoardPiece* asBoardPiece() override { return this; }
    const BoardPiece* asBoardPiece() const override { return this; }

private:
    friend class Board;
    Coord coord_;
};

// A piece stored in an inventory slot.
class InventoryPiece final : public Piece {
public:
    InventoryPiece(const PieceData& data, int slot) : Piece(data), slot(slot) {}
    static InventoryPiecePtr create(const PieceData& data, int slot) {
        return std::make_shared<InventoryPiece>(data, slot);
    }
    const int slot;
    const InventoryPiece* asInventoryPiece() const override { return this; }
};

// A piece offered in a shop slot.
class ShopPiece final : public Piece {
public:
    ShopPiece(const PieceData& data, int slot) : Piece(data), slot(slot) {}
    static ShopPiecePtr create(const PieceData& data, int slot) { return std::make_shared<ShopPiece>(data, slot); }
    const int slot;
    const ShopPiece* asShopPiece() const override { return this; }
};

// The same piece seen in one situation, or null when it is in another.
inline BoardPiecePtr boardPieceOf(const PiecePtr& piece) {
    return piece && piece->asBoardPiece() ? std::static_pointer_cast<BoardPiece>(piece) : nullptr;
}
inline InventoryPiecePtr inventoryPieceOf(const PiecePtr& piece) {
    return piece && piece->asInventoryPiece() ? std::static_pointer_cast<InventoryPiece>(piece) : nullptr;
}
inline ShopPiecePtr shopPieceOf(const PiecePtr& piece) {
    return piece && piece->asShopPiece() ? std::static_pointer_cast<ShopPiece>(piece) : nullptr;
}

}  // namespace vorrald
