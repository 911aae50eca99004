/*
 * Keeps the pieces in order of arrival together with an index from each tile to the first piece on
 * it. The grid and the map hold plain pointers, while `pieces_` holds the owning ones, so every
 * change to a piece or its tile must also update the index. Adding, removing and moving do so and
 * then raise the version.
 */
#include "model/board.h"

#include <algorithm>
#include <stdexcept>

#include "model/piece_lookups.h"

namespace vorrald {

Coord Board::boardMinBounds() const {
    // An even side has no middle tile, so the extra one goes to the positive side: size 7 spans -3
    // to 3, size 8 spans -3 to 4.
    const int m = -(size / 2) + (size % 2 == 0 ? 1 : 0);
    return {m, m};
}

Coord Board::boardMaxBounds() const { return {size / 2, size / 2}; }

bool Board::inOuterBounds(Coord c) const {
    const Coord d = c - center, min = boardMinBounds(), max = boardMaxBounds();
    return min.x <= d.x && min.y <= d.y && d.x <= max.x && d.y <= max.y;
}

bool Board::inInnerBounds(Coord c) const {
    const Coord d = c - center, min = boardMinBounds() + Coord{1, 1}, max = boardMaxBounds() + Coord{-1, -1};
    return min.x <= d.x && min.y <= d.y && d.x <= max.x && d.y <= max.y;
}

std::vector<Coord> Board::coords() const {
    const int m = boardMinBounds().x, n = boardMaxBounds().x - m + 1;
    std::vector<Coord> all;
    all.reserve(static_cast<std::size_t>(n * n));
    // Row i / n is x and column i % n is y: with size 7, i = 8 gives the offset (-2, -2).
    for (int i = 0; i < n * n; ++i) all.push_back(center + Coord{m + i / n, m + i % n});
    return all;
}

std::vector<Coord> Board::borderCoords() const {
    std::vector<Coord> border;
    for (Coord c : coords())
        if (inOuterBounds(c) && !inInnerBounds(c)) border.push_back(c);
    return border;
}

const BoardPiecePtr& Board::kingPiece() const {
    for (const auto& piece : pieces_)
        if (isKing(*piece)) return piece;
    throw std::logic_error("The King is not on the board");
}

// Clearing a tile outside the grid erases its entry, so the map holds occupied tiles only.
void Board::setFirstAt(Coord c, BoardPiece* piece) {
    if (inGrid(c))
        grid_[gridIndex(c)] = piece;
    else if (piece)
        farAway_[c] = piece;
    else
        farAway_.erase(c);
}

void Board::addPiece(BoardPiecePtr piece) {
    if (isOccupied(piece->coord())) throw std::logic_error("Board pieces cannot overlap");
    setFirstAt(piece->coord(), piece.get());
    pieces_.push_back(std::move(piece));
    ++version_;
}

void Board::removePiece(const BoardPiece& piece) {
    const auto found = std::find_if(pieces_.begin(), pieces_.end(), [&](const auto& p) { return *p == piece; });
    if (found == pieces_.end()) throw std::logic_error("Could not find piece on board");
    const Coord c = (*found)->coord();
    pieces_.erase(found);
    // Must follow the erase, or the scan would find the departing piece again and leave its
    // pointer in the index.
    reindex(c);
    ++version_;
}

void Board::movePiece(BoardPiece& piece, Coord c) {
    const Coord from = piece.coord_;
    // The coordinate changes before both scans, which read it: the old tile then passes to another
    // piece there or becomes empty, and the new tile keeps whichever piece arrived on the board
    // first.
    piece.coord_ = c;
    reindex(from);
    reindex(c);
    ++version_;
}

// Pieces rarely share a tile (only when the rules move one onto another), so finding the first
// piece on a tile again by a scan is cheap enough.
void Board::reindex(Coord c) {
    for (const auto& piece : pieces_)
        if (piece->coord() == c) {
            setFirstAt(c, piece.get());
            return;
        }
    setFirstAt(c, nullptr);
}

bool anyAtCoord(const std::vector<BoardPiecePtr>& pieces, std::optional<Coord> c) {
    return c && firstAtCoord(pieces, *c) != nullptr;
}

BoardPiecePtr firstAtCoord(const std::vector<BoardPiecePtr>& pieces, Coord c) {
    for (const auto& piece : pieces)
        if (piece->coord() == c) return piece;
    return nullptr;
}

}  // namespace vorrald
