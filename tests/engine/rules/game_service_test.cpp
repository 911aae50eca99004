#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/effects.h"
#include "content/enemy_pieces.h"
#include "content/player_family_pieces.h"
#include "content/player_special_pieces.h"
#include "model/board.h"
#include "rules/game_service.h"
#include "rules/new_round.h"

namespace vorrald {
namespace {

using T = MoveTargetType;

std::vector<T> types(const std::vector<Move>& moves) {
    std::vector<T> out;
    for (const Move& move : moves) out.push_back(move.targetType);
    return out;
}

// A board (the King at (0, 0)) and the moves of a kind evaluated on it.
class MoveChains : public ::testing::Test {
protected:
    Board board;

    MoveChains() { placeKing(board); }

    void put(const PieceData& kind, Coord c) { board.addPiece(BoardPiece::create(kind, c)); }
    std::vector<std::vector<Move>> chains(const PieceData& kind, Coord c) {
        return game_service::getPieceMoveChains(board, kind, c);
    }
};

// The Duchess's first chain is the ray (0,-1), (0,-2) of Damage 1.
TEST_F(MoveChains, FirstPieceOnARayDecidesItsMoveAndClosesTheRest) {
    const auto& duchess = kind<PlayerDuchess1PieceData>();
    const Coord at{3, 3};
    put(kind<EnemyFrogPieceData>(), {3, 1});

    EXPECT_EQ(types(chains(duchess, at)[0]), (std::vector<T>{T::blank, T::valid}));

    put(kind<PlayerRook1PieceData>(), {3, 2});  // an ally in front of the enemy
    EXPECT_EQ(types(chains(duchess, at)[0]), (std::vector<T>{T::invalid, T::invalid}));
    // The other rays are untouched.
    EXPECT_EQ(types(chains(duchess, at)[1]), (std::vector<T>{T::blank, T::blank}));
}

TEST_F(MoveChains, MovesPointAtTheKindsEntriesAndJoinTheChainsInOrder) {
    const auto& lance = kind<EnemyLancePieceData>();
    const Coord at{10, -10};  // outside the board's square: evaluated like anywhere else
    put(kind<EnemySlingPieceData>(), {10, -11});

    const auto byChain = chains(lance, at);
    ASSERT_EQ(byChain.size(), lance.moves.size());
    std::vector<Move> joined;
    for (std::size_t c = 0; c < byChain.size(); ++c) {
        ASSERT_EQ(byChain[c].size(), lance.moves[c].size());
        for (std::size_t e = 0; e < byChain[c].size(); ++e) {
            EXPECT_EQ(byChain[c][e].moveEffect, &lance.moves[c][e]);
            EXPECT_EQ(byChain[c][e].coord, at + lance.moves[c][e].offset);
            joined.push_back(byChain[c][e]);
        }
    }
    // An allied piece right in front closes both the movement and the damage ray of that side.
    EXPECT_EQ(types(byChain[0]), (std::vector<T>{T::invalid, T::invalid}));
    EXPECT_EQ(types(byChain[1]), (std::vector<T>{T::invalid, T::invalid}));
    EXPECT_EQ(types(byChain[2]), (std::vector<T>{T::blank, T::blank}));

    const auto flat = game_service::getPieceMoves(board, lance, at);
    ASSERT_EQ(flat.size(), joined.size());
    for (std::size_t i = 0; i < flat.size(); ++i) {
        EXPECT_EQ(flat[i].moveEffect, joined[i].moveEffect);
        EXPECT_EQ(flat[i].coord, joined[i].coord);
        EXPECT_EQ(flat[i].targetType, joined[i].targetType);
    }

    std::vector<Move> buffer{Move{}};
    game_service::appendPieceMoves(board, lance, at, buffer);
    EXPECT_EQ(buffer.size(), 1 + flat.size());
    EXPECT_EQ(buffer[1].moveEffect, flat[0].moveEffect);
}

TEST_F(MoveChains, TargetFlagsDecideValidityByTheKindsSide) {
    put(kind<PlayerRook1PieceData>(), {5, 4});
    put(kind<EnemyFrogPieceData>(), {5, 6});
    // Herbalist: Leech (both sides) at (0,-1) and (0,1).
    auto herbalist = game_service::getPieceMoves(board, kind<PlayerHerbalist1PieceData>(), {5, 5});
    EXPECT_EQ(herbalist[0].targetType, T::valid);
    EXPECT_EQ(herbalist[1].targetType, T::valid);
    // Squire: Shield (allies) at (0,-1), (0,1) after its four diagonal Damage singles.
    auto squire = game_service::getPieceMoves(board, kind<PlayerSquire1PieceData>(), {5, 5});
    EXPECT_EQ(squire[4].targetType, T::valid);
    EXPECT_EQ(squire[5].targetType, T::invalid);
    // For an enemy kind the sides swap: a Frog's diagonal Damage hits the player piece at
    // (5,4) from (4,5) and not the Frog at (5,6).
    auto frog = game_service::getPieceMoves(board, kind<EnemyFrogPieceData>(), {4, 5});
    EXPECT_EQ(frog[4].coord, (Coord{5, 4}));
    EXPECT_EQ(frog[4].targetType, T::valid);
    EXPECT_EQ(frog[6].coord, (Coord{5, 6}));
    EXPECT_EQ(frog[6].targetType, T::invalid);
}

TEST_F(MoveChains, KingOnAFreeBoardHasTwentyFourBlankMoves) {
    const auto moves = game_service::getPieceMoves(board, kind<PlayerKingPieceData>(), board.center);
    EXPECT_EQ(moves.size(), 24u);
    for (const Move& move : moves) EXPECT_EQ(move.targetType, T::blank);
    EXPECT_EQ(std::ranges::distance(whereTargetType(moves, T::blank)), 24);
    EXPECT_EQ(std::ranges::distance(whereTargetType(moves, T::valid)), 0);
}

TEST_F(MoveChains, KindsWithoutMovesGiveNothing) {
    const std::vector<const PieceData*> withoutMoves{&kind<PlayerGrain1PieceData>(), &kind<PlayerObstaclePieceData>()};
    for (const PieceData* pieceKind : withoutMoves) {
        EXPECT_TRUE(game_service::getPieceMoveChains(board, *pieceKind, {1, 1}).empty());
        EXPECT_TRUE(game_service::getPieceMoves(board, *pieceKind, {1, 1}).empty());
    }
}

TEST_F(MoveChains, QueenReachesPastAPieceAndPrincessDoesNot) {
    put(kind<EnemyFrogPieceData>(), {5, 4});
    put(kind<EnemyFrogPieceData>(), {5, 2});
    const Coord at{5, 5};
    // Both kinds start with the upward direction: a Frog, a free tile, a Frog, two free tiles.
    EXPECT_EQ(types(chains(kind<PlayerDuchess2PieceData>(), at)[0]),
              (std::vector<T>{T::valid, T::invalid, T::invalid, T::invalid, T::invalid}));

    auto queen = game_service::getPieceMoves(board, kind<PlayerDuchess3PieceData>(), at);
    queen.resize(5);
    EXPECT_EQ(types(queen), (std::vector<T>{T::valid, T::blank, T::valid, T::blank, T::blank}));
}

TEST(MoveIterableUtil, WhereTargetTypeKeepsOrder) {
    const MoveEffect entry{};
    const std::vector<Move> moves{{&entry, {0, 0}, T::valid},
                                  {&entry, {1, 0}, T::blank},
                                  {&entry, {2, 0}, T::valid},
                                  {&entry, {3, 0}, T::invalid}};
    std::vector<Coord> coords;
    for (const Move& move : whereTargetType(moves, T::valid)) coords.push_back(move.coord);
    EXPECT_EQ(coords, (std::vector<Coord>{{0, 0}, {2, 0}}));
}

}  // namespace
}  // namespace vorrald
