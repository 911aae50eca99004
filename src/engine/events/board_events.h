#pragma once

#include "basics/coord.h"
#include "basics/piece_fwd.h"
#include "events/event.h"

namespace vorrald {

// Puts a piece (a shop piece, an inventory piece or a wave's template) on the board. The
// constructor creates `placedPiece`: a new board piece of the same kind at `coord`.
class BoardPlacePieceEvent final : public EventOf<BoardPlacePieceEvent> {
public:
    BoardPlacePieceEvent(Coord coord, PiecePtr piece);
    const PiecePtr piece;
    const BoardPiecePtr placedPiece;
};

// Adds the piece to the board and the queue.
class BoardAddPieceEvent final : public EventOf<BoardAddPieceEvent> {
public:
    explicit BoardAddPieceEvent(BoardPiecePtr piece) : piece(std::move(piece)) {}
    const BoardPiecePtr piece;
};

// The piece has just arrived on the board.
class InstantBoardPieceEvent final : public EventOf<InstantBoardPieceEvent> {
public:
    explicit InstantBoardPieceEvent(BoardPiecePtr piece) : piece(std::move(piece)) {}
    const BoardPiecePtr piece;
};

class BoardMovePieceEvent final : public EventOf<BoardMovePieceEvent> {
public:
    BoardMovePieceEvent(BoardPiecePtr piece, Coord coord) : piece(std::move(piece)), coord(coord) {}
    const BoardPiecePtr piece;
    const Coord coord;
};

// Takes the piece off the board and out of the queue.
class BoardRemovePieceEvent final : public EventOf<BoardRemovePieceEvent> {
public:
    explicit BoardRemovePieceEvent(BoardPiecePtr piece) : piece(std::move(piece)) {}
    std::string toString() const override;
    const BoardPiecePtr piece;
};

// Sends a board piece back to the inventory.
class RecallPieceEvent final : public EventOf<RecallPieceEvent> {
public:
    explicit RecallPieceEvent(BoardPiecePtr piece) : piece(std::move(piece)) {}
    std::string toString() const override;
    const BoardPiecePtr piece;
};

}  // namespace vorrald
