/*
 * Brings move lists up to date by comparing the board with a record of what each list was last
 * evaluated from. An update first matches the recorded pieces with the board's, noting the tiles
 * where something arrived, left or changed. It then evaluates the pieces marked stale and those
 * whose pattern covers a noted tile. The version and the records are carried over to the next
 * update.
 */
#include "rules/move_cache.h"

#include <algorithm>
#include <utility>

#include "rules/game_service.h"

namespace vorrald {

// The box test keeps the index in range and turns away every offset for an empty pattern, whose
// min of 1 lies above its max of 0. For a box from -1 to 1 both ways, offset (0, 1) is index 2 * 3
// + 1 = 7.
bool MoveCache::Reach::looksAt(Coord offset) const {
    if (offset.x < min.x || offset.x > max.x || offset.y < min.y || offset.y > max.y) return false;
    const int width = max.x - min.x + 1;
    return looks[static_cast<std::size_t>((offset.y - min.y) * width + (offset.x - min.x))];
}

const MoveCache::Reach& MoveCache::reachOf(const PieceData& kind) {
    // References to unordered_map elements survive rehashing, so sources can keep pointers to a
    // reach while more kinds are added.
    const auto [found, added] = reaches_.try_emplace(&kind);
    Reach& reach = found->second;
    if (!added) return reach;
    const std::vector<const MoveEffect*> entries = kind.flatMoves();
    if (entries.empty()) return reach;
    reach.min = reach.max = entries.front()->offset;
    for (const MoveEffect* entry : entries) {
        reach.min = {std::min(reach.min.x, entry->offset.x), std::min(reach.min.y, entry->offset.y)};
        reach.max = {std::max(reach.max.x, entry->offset.x), std::max(reach.max.y, entry->offset.y)};
    }
    const int width = reach.max.x - reach.min.x + 1, height = reach.max.y - reach.min.y + 1;
    reach.looks.assign(static_cast<std::size_t>(width * height), false);
    for (const MoveEffect* entry : entries)
        reach.looks[static_cast<std::size_t>((entry->offset.y - reach.min.y) * width +
                                             (entry->offset.x - reach.min.x))] = true;
    return reach;
}

bool MoveCache::kindsUnchanged(const std::vector<BoardPiecePtr>& pieces) const {
    if (pieces.size() != sources_.size()) return false;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i]->data != sources_[i].kind) return false;
    return true;
}

bool MoveCache::samePieces(const std::vector<BoardPiecePtr>& pieces) const {
    if (pieces.size() != sources_.size()) return false;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i] != sources_[i].piece) return false;
    return true;
}

// The board only appends pieces and removes them without reordering the rest, so the pieces that
// stayed come in the same order as before, ahead of those that arrived: a piece of the last update
// that is not the next board piece has left. A piece taken off and put back counts as leaving and
// arriving, which only evaluates it again.
bool MoveCache::update(const Board& board, PieceMoves& moves) {
    const std::vector<BoardPiecePtr>& pieces = board.pieces();
    // Kinds are compared separately, so a changed kind is noticed even if the version is the same.
    if (version_ == board.version() && kindsUnchanged(pieces)) return false;

    changedTiles_.clear();
    if (samePieces(pieces)) {
        for (std::size_t i = 0; i < pieces.size(); ++i) follow(sources_[i], *pieces[i]);
    } else {
        next_.clear();
        next_.reserve(pieces.size());
        std::size_t last = 0;
        for (const BoardPiecePtr& piece : pieces) {
            while (last < sources_.size() && sources_[last].piece != piece) leave(sources_[last++], moves);
            // Once the old records run out, the remaining board pieces are arrivals.
            if (last == sources_.size()) {
                arrive(piece);
                continue;
            }
            follow(sources_[last], *piece);
            next_.push_back(std::move(sources_[last++]));
        }
        while (last < sources_.size()) leave(sources_[last++], moves);
        sources_.swap(next_);
        // Lets go of the departed pieces while keeping the buffer's capacity.
        next_.clear();
    }

    // This has to wait until all changed tiles are known, since an early piece may look at a tile
    // that a later one changed.
    for (Source& source : sources_) {
        if (!source.stale && !looksAtChangedTile(source)) continue;
        std::vector<Move>& list = moves[source.piece];
        list.clear();
        game_service::appendPieceMoves(board, *source.kind, source.coord, list);
        source.stale = false;
    }
    version_ = board.version();
    return true;
}

void MoveCache::follow(Source& source, const BoardPiece& piece) {
    if (source.coord == piece.coord() && source.kind == piece.data) return;
    // Both tiles matter: pieces looking at the old one lose an occupant, and those looking at the
    // new one gain it.
    changedTiles_.push_back(source.coord);
    changedTiles_.push_back(piece.coord());
    source.coord = piece.coord();
    if (source.kind != piece.data) source.reach = &reachOf(*piece.data);
    source.kind = piece.data;
    source.stale = true;
}

void MoveCache::arrive(const BoardPiecePtr& piece) {
    changedTiles_.push_back(piece->coord());
    next_.push_back(
        Source{.piece = piece, .coord = piece->coord(), .kind = piece->data, .reach = &reachOf(*piece->data)});
}

void MoveCache::leave(Source& source, PieceMoves& moves) {
    // The emptied tile may open chains that this piece had closed.
    changedTiles_.push_back(source.coord);
    moves.erase(source.piece);
}

bool MoveCache::looksAtChangedTile(const Source& source) const {
    // Subtracting the source's tile turns a board tile into an offset of its pattern.
    return std::any_of(changedTiles_.begin(), changedTiles_.end(),
                       [&](Coord tile) { return source.reach->looksAt(tile - source.coord); });
}

}  // namespace vorrald
