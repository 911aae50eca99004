// The parts of the events that need whole pieces: constructors that create pieces, and the text
// forms that name them. Only this file of the events includes the pieces, which the rest of the
// events' headers only name.
#include "events/events.h"
#include "model/piece.h"

namespace vorrald {

namespace {
std::string withPiece(std::string_view kind, const Piece& piece) {
    return std::string(kind) + "(" + piece.data->name + ")";
}
}  // namespace

BoardPlacePieceEvent::BoardPlacePieceEvent(Coord coord, PiecePtr piece)
    : piece(std::move(piece)), placedPiece(BoardPiece::create(*this->piece->data, coord)) {}

InventoryPlacePieceEvent::InventoryPlacePieceEvent(PiecePtr piece, int slot)
    : piece(std::move(piece)), slot(slot), placedPiece(InventoryPiece::create(*this->piece->data, slot)) {}

std::string ExecutePieceTurnEvent::toString() const { return withPiece(kindName(), *piece); }
std::string BoardRemovePieceEvent::toString() const { return withPiece(kindName(), *piece); }
std::string RecallPieceEvent::toString() const { return withPiece(kindName(), *piece); }

std::string KillPieceEvent::toString() const {
    return "KillPieceEvent(" + (source ? source->data->name : std::string("null")) + " > " + target->data->name + ")";
}

}  // namespace vorrald
