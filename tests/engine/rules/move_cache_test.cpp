#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "content/enemy_pieces.h"
#include "content/player_family_pieces.h"
#include "content/player_special_pieces.h"
#include "model/board.h"
#include "rules/game_service.h"
#include "rules/move_cache.h"

namespace vorrald {
namespace {

// Every board piece has exactly the moves a full evaluation gives it now, and nothing else has a list.
void expectCurrent(const Board& board, const MoveCache::PieceMoves& moves, const std::string& step) {
    ASSERT_EQ(moves.size(), board.pieces().size()) << step;
    for (const BoardPiecePtr& piece : board.pieces()) {
        const auto listed = moves.find(piece);
        ASSERT_NE(listed, moves.end()) << step;
        const std::vector<Move> expected = game_service::getPieceMoves(board, *piece->data, piece->coord());
        ASSERT_EQ(listed->second.size(), expected.size()) << step;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(listed->second[i].moveEffect, expected[i].moveEffect) << step << ", move " << i;
            EXPECT_EQ(listed->second[i].coord, expected[i].coord) << step << ", move " << i;
            EXPECT_EQ(listed->second[i].targetType, expected[i].targetType) << step << ", move " << i;
        }
    }
}

TEST(MoveCache, AnUpdateWithoutAChangeDoesNothingAndAChangeIsSeen) {
    Board board;
    MoveCache cache;
    MoveCache::PieceMoves moves;
    const auto rook = BoardPiece::create(kind<PlayerRook1PieceData>(), {0, 0});
    board.addPiece(rook);
    EXPECT_TRUE(cache.update(board, moves));
    EXPECT_FALSE(cache.update(board, moves));

    // A new kind on the same tile changes no board version, yet the piece and its neighbours see it.
    const auto frog = BoardPiece::create(kind<EnemyFrogPieceData>(), {0, 2});
    board.addPiece(frog);
    EXPECT_TRUE(cache.update(board, moves));
    rook->data = rook->data->asPlayerKind()->promotion;
    EXPECT_TRUE(cache.update(board, moves));
    expectCurrent(board, moves, "after a rank-up");
}

// Random changes of every sort the board allows, some between two updates, pieces of long rays
// and short reaches, of both sides, on shared tiles too (a move onto a taken tile is allowed):
// after every update each list is what a full evaluation gives.
TEST(MoveCache, ListsMatchAFullEvaluationThroughRandomChanges) {
    const std::vector<const PieceData*> kinds{
        &kind<PlayerKingPieceData>(),   &kind<PlayerRook1PieceData>(), &kind<PlayerDuchess1PieceData>(),
        &kind<PlayerScout1PieceData>(), &kind<PlayerFlagPieceData>(),  &kind<EnemyFrogPieceData>(),
        &kind<EnemyLancePieceData>(),   &kind<EnemySlingPieceData>(),  &kind<EnemyCrabPieceData>()};
    std::mt19937 draws(20261217);
    const auto pick = [&](int n) { return static_cast<int>(draws() % static_cast<unsigned>(n)); };
    const auto anyTile = [&] { return Coord{pick(11) - 5, pick(11) - 5}; };

    Board board;
    MoveCache cache;
    MoveCache::PieceMoves moves;
    for (int step = 0; step < 600; ++step) {
        const int changes = 1 + pick(3);
        for (int c = 0; c < changes; ++c) {
            const auto& pieces = board.pieces();
            const int action = pieces.size() < 4 ? 0 : pick(10);
            if (action < 3) {
                const Coord tile = anyTile();
                if (!board.isOccupied(tile))
                    board.addPiece(BoardPiece::create(*kinds[static_cast<std::size_t>(pick(9))], tile));
            } else if (action < 7) {
                board.movePiece(*pieces[static_cast<std::size_t>(pick(static_cast<int>(pieces.size())))], anyTile());
            } else if (action < 8) {
                board.removePiece(*pieces[static_cast<std::size_t>(pick(static_cast<int>(pieces.size())))]);
            } else if (action < 9) {
                // Taken off and put back: it comes last in board order.
                const BoardPiecePtr again = pieces[static_cast<std::size_t>(pick(static_cast<int>(pieces.size())))];
                board.removePiece(*again);
                if (!board.isOccupied(again->coord())) board.addPiece(again);
            } else {
                pieces[static_cast<std::size_t>(pick(static_cast<int>(pieces.size())))]->data =
                    kinds[static_cast<std::size_t>(pick(9))];
            }
        }
        cache.update(board, moves);
        expectCurrent(board, moves, "step " + std::to_string(step));
        if (HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace vorrald
