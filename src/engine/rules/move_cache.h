#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "basics/coord.h"
#include "kinds/move.h"
#include "model/board.h"

namespace vorrald {

// Keeps every board piece's moves current with one board. A piece's moves depend only on its kind,
// its tile and who stands on the tiles its pattern looks at, so an update evaluates again only the
// pieces that arrived, moved or changed kind, and the pieces whose patterns look at a tile that one
// of those stood on or stands on now; the others keep their lists. The rules change the board a
// piece at a time, and a turn changes it after every piece's turn, so most pieces keep theirs.
class MoveCache {
public:
    using PieceMoves = std::unordered_map<BoardPiecePtr, std::vector<Move>>;

    // Brings `moves` up to date with the board: every board piece gets its moves and a piece that
    // has left the board loses its list. Returns false when nothing had changed since the last
    // update. The same board and map must be given every time.
    bool update(const Board& board, PieceMoves& moves);

private:
    // The offsets a kind's pattern looks at, as a mask over the box around them; an empty pattern
    // has an empty box.
    struct Reach {
        Coord min{1, 1};
        Coord max{0, 0};
        std::vector<bool> looks;
        bool looksAt(Coord offset) const;
    };

    // What a piece's list was evaluated from.
    struct Source {
        BoardPiecePtr piece;
        Coord coord;
        const PieceData* kind = nullptr;
        const Reach* reach = nullptr;
        bool stale = true;
    };

    bool kindsUnchanged(const std::vector<BoardPiecePtr>& pieces) const;
    bool samePieces(const std::vector<BoardPiecePtr>& pieces) const;
    void follow(Source& source, const BoardPiece& piece);
    void arrive(const BoardPiecePtr& piece);
    void leave(Source& source, PieceMoves& moves);
    bool looksAtChangedTile(const Source& source) const;
    const Reach& reachOf(const PieceData& kind);

    // The board pieces in board order as the lists were last evaluated.
    std::vector<Source> sources_;
    std::uint64_t version_ = 0;
    // Kinds are immutable and live for the whole run.
    std::unordered_map<const PieceData*, Reach> reaches_;
    // Reused by every update: the next `sources_` when pieces arrived or left, and the tiles whose
    // occupant may have changed.
    std::vector<Source> next_;
    std::vector<Coord> changedTiles_;
};

}  // namespace vorrald
