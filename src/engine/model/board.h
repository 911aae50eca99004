#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "basics/coord.h"
#include "model/piece.h"

namespace vorrald {

// The round's square of tiles, centred on `center` with side `size`, and the pieces on it in
// order of arrival. Piece coordinates are absolute; the bounds are relative to `center`, so a
// piece may stand outside the square after the King has moved. No two pieces share a tile when
// added; the board also answers "who stands here" in constant time.
class Board {
public:
    // An empty 7 x 7 board centred on (0, 0); a new round puts the King in the middle.
    Board() = default;
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    Coord center{0, 0};
    int size = 7;

    const std::vector<BoardPiecePtr>& pieces() const { return pieces_; }

    Coord boardMinBounds() const;
    Coord boardMaxBounds() const;
    bool inOuterBounds(Coord c) const;
    bool inInnerBounds(Coord c) const;
    // Every tile, by x ascending and within one x by y ascending.
    std::vector<Coord> coords() const;
    // The outermost ring of tiles, in `coords` order.
    std::vector<Coord> borderCoords() const;

    // The player's King; fails when he is not on the board (see `firstKing` for a lookup that may
    // find nothing).
    const BoardPiecePtr& kingPiece() const;

    // The first piece in board order standing on `c`, or null.
    BoardPiece* pieceAt(Coord c) const {
        if (inGrid(c)) return grid_[gridIndex(c)];
        const auto found = farAway_.find(c);
        return found == farAway_.end() ? nullptr : found->second;
    }
    bool isOccupied(Coord c) const { return pieceAt(c) != nullptr; }

    // Appends the piece; fails with "Board pieces cannot overlap" when its tile is taken.
    void addPiece(BoardPiecePtr piece);
    // Removes the piece; fails with "Could not find piece on board" when it is not here.
    void removePiece(const BoardPiece& piece);
    // Moves a piece to `c` (a piece not on this board just gets the new coordinate). The tile is
    // not checked: the rules decide where pieces may go.
    void movePiece(BoardPiece& piece, Coord c);

    // Changes with every piece added, removed or moved, so that what was computed from the
    // pieces' tiles can tell when it is stale.
    std::uint64_t version() const { return version_; }

private:
    // Tiles near the origin are looked up in a flat grid (move evaluation asks for thousands of
    // tiles per turn); pieces that wander further away go to a hash map.
    static constexpr int gridHalf = 32;
    static constexpr int gridSide = 2 * gridHalf;
    static bool inGrid(Coord c) { return c.x >= -gridHalf && c.x < gridHalf && c.y >= -gridHalf && c.y < gridHalf; }
    static std::size_t gridIndex(Coord c) {
        return static_cast<std::size_t>((c.y + gridHalf) * gridSide + (c.x + gridHalf));
    }
    void setFirstAt(Coord c, BoardPiece* piece);
    void reindex(Coord c);

    std::vector<BoardPiecePtr> pieces_;
    std::vector<BoardPiece*> grid_ = std::vector<BoardPiece*>(gridSide * gridSide, nullptr);
    std::unordered_map<Coord, BoardPiece*, CoordIndexHash> farAway_;
    std::uint64_t version_ = 0;
};

// Lookups on lists of board pieces.
bool anyAtCoord(const std::vector<BoardPiecePtr>& pieces, std::optional<Coord> c);
BoardPiecePtr firstAtCoord(const std::vector<BoardPiecePtr>& pieces, Coord c);

}  // namespace vorrald
