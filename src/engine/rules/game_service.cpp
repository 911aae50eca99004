/*
 * Works out what each entry of a kind's move pattern amounts to from a given tile. The public
 * functions differ only in how they lay out the result, by chain, joined or appended to a buffer,
 * and appendChain makes the decisions for them. Nothing is kept between calls.
 */
#include "rules/game_service.h"

#include "kinds/effect_data.h"

namespace vorrald {

namespace {

// Evaluates one chain into `out`: the first piece on the chain's path decides its own move and
// closes the chain behind it.
void appendChain(const Board& board, const MoveChain& chain, Coord origin, bool isPlayerKind, std::vector<Move>& out) {
    // With three entries, an empty first tile and a suitable target on the second, the moves come
    // out blank, valid, invalid.
    bool open = true;
    for (const MoveEffect& entry : chain) {
        const Coord target = origin + entry.offset;
        MoveTargetType type = open ? MoveTargetType::blank : MoveTargetType::invalid;
        if (open) {
            if (const BoardPiece* piece = board.pieceAt(target)) {
                // Allies and enemies are relative to the evaluated kind: a piece of the same side
                // is tested against targetsAllies.
                const bool reaches =
                    piece->isPlayerPiece() == isPlayerKind ? entry.effect->targetsAllies : entry.effect->targetsEnemies;
                type = reaches ? MoveTargetType::valid : MoveTargetType::invalid;
                open = false;
            }
        }
        // The move points into the kind's own pattern, so the kind must outlive the list.
        out.push_back(Move{&entry, target, type});
    }
}

std::size_t entryCount(const MovePattern& pattern) {
    std::size_t count = 0;
    for (const MoveChain& chain : pattern) count += chain.size();
    return count;
}

}  // namespace

std::vector<std::vector<Move>> game_service::getPieceMoveChains(const Board& board, const PieceData& kind,
                                                                Coord coord) {
    std::vector<std::vector<Move>> chains;
    chains.reserve(kind.moves.size());
    for (const MoveChain& chain : kind.moves) {
        std::vector<Move>& moves = chains.emplace_back();
        moves.reserve(chain.size());
        appendChain(board, chain, coord, kind.isPlayerKind(), moves);
    }
    return chains;
}

std::vector<Move> game_service::getPieceMoves(const Board& board, const PieceData& kind, Coord coord) {
    std::vector<Move> moves;
    appendPieceMoves(board, kind, coord, moves);
    return moves;
}

void game_service::appendPieceMoves(const Board& board, const PieceData& kind, Coord coord, std::vector<Move>& moves) {
    // Counting the entries first means the buffer grows at most once per call.
    moves.reserve(moves.size() + entryCount(kind.moves));
    const bool isPlayerKind = kind.isPlayerKind();
    for (const MoveChain& chain : kind.moves) appendChain(board, chain, coord, isPlayerKind, moves);
}

}  // namespace vorrald
