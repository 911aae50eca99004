/*
 * Pins down coordinate arithmetic and the board's geometry, then the rules for adding, moving,
 * removing and finding pieces. Size and center are plain fields, and the bounds, tile lists and
 * border are worked out from them on request. Pieces are compared by address in the lookups, so a
 * test can tell two pieces on one tile apart.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "content/player_family_pieces.h"
#include "content/player_special_pieces.h"
#include "model/board.h"

namespace vorrald {
namespace {

TEST(Coord, ArithmeticDistancesTextAndHash) {
    const Coord a{0, 0}, b{2, -3};
    // The steps are 2 along x and 3 along y: cardinalDistance gives the larger, 3, and distance
    // gives the sum, 5.
    EXPECT_EQ(cardinalDistance(a, b), 3);
    EXPECT_EQ(distance(a, b), 5);
    EXPECT_EQ((b + Coord{1, 1}), (Coord{3, -2}));
    EXPECT_EQ((b - Coord{1, 1}), (Coord{1, -4}));
    EXPECT_EQ(b * 2, (Coord{4, -6}));
    EXPECT_EQ((Coord{0, -1}).toString(), "(0, -1)");
    EXPECT_EQ(std::hash<Coord>{}(Coord{5, 3}), std::hash<Coord>{}(Coord{5, 3}));
    // The hash is pinned to the xor of the two coordinates, here 6.
    EXPECT_EQ(std::hash<Coord>{}(Coord{5, 3}), static_cast<std::size_t>(5 ^ 3));
}

TEST(Board, NewBoardIsAnEmptySevenBySevenSquareAroundTheOrigin) {
    Board board;
    EXPECT_EQ(board.size, 7);
    EXPECT_EQ(board.center, (Coord{0, 0}));
    EXPECT_TRUE(board.pieces().empty());
    EXPECT_THROW(board.kingPiece(), std::logic_error);

    const auto coords = board.coords();
    ASSERT_EQ(coords.size(), 49u);
    // The second coordinate runs fastest: (-3, -3) is followed by (-3, -2), and the list ends at
    // (3, 3).
    EXPECT_EQ(coords[0], (Coord{-3, -3}));
    EXPECT_EQ(coords[1], (Coord{-3, -2}));
    EXPECT_EQ(coords[48], (Coord{3, 3}));
    // The border is the full square less the inner one: 49 - 25 = 24.
    EXPECT_EQ(board.borderCoords().size(), 24u);
}

TEST(Board, BoundsFollowSizeAndCenter) {
    struct Case {
        int size;
        int min;
        int max;
    };
    // An even size has no middle tile, so the extra row and column go to the positive side: size 8
    // spans -3 to 4.
    for (const Case c : {Case{7, -3, 3}, Case{8, -3, 4}, Case{9, -4, 4}, Case{13, -6, 6}}) {
        Board board;
        board.size = c.size;
        EXPECT_EQ(board.boardMinBounds(), (Coord{c.min, c.min})) << c.size;
        EXPECT_EQ(board.boardMaxBounds(), (Coord{c.max, c.max})) << c.size;
        EXPECT_EQ(board.coords().size(), static_cast<std::size_t>(c.size * c.size)) << c.size;
    }

    Board board;
    board.size = 9;
    // Size 9 around (2, 0) spans x from -2 to 6 and y from -4 to 4. The inner bounds drop one tile
    // on each side, so (5, 3) is their corner while (6, 4) lies on the border.
    board.center = {2, 0};
    EXPECT_TRUE(board.inOuterBounds({6, 4}));
    EXPECT_FALSE(board.inInnerBounds({6, 4}));
    EXPECT_TRUE(board.inInnerBounds({5, 3}));
    EXPECT_FALSE(board.inOuterBounds({-3, 0}));
    const auto border = board.borderCoords();
    EXPECT_EQ(border.size(), 32u);
    EXPECT_NE(std::find(border.begin(), border.end(), Coord{6, 4}), border.end());
    EXPECT_EQ(board.coords().front(), (Coord{-2, -4}));
}

TEST(Board, OverlapAndUnknownPieceFailAndChangeNothing) {
    Board board;
    board.addPiece(BoardPiece::create(kind<PlayerKingPieceData>(), {0, 0}));
    const auto rook = BoardPiece::create(kind<PlayerRook1PieceData>(), {0, 0});
    // The inner catch checks the message and throws again, so that EXPECT_THROW can still check
    // the type.
    EXPECT_THROW(
        {
            try {
                board.addPiece(rook);
            } catch (const std::logic_error& e) {
                EXPECT_STREQ(e.what(), "Board pieces cannot overlap");
                throw;
            }
        },
        std::logic_error);
    EXPECT_EQ(board.pieces().size(), 1u);

    // This rook was never added, and its tile is free, so the removal has to fail without touching
    // the king.
    const auto stranger = BoardPiece::create(kind<PlayerRook1PieceData>(), {1, 0});
    EXPECT_THROW(
        {
            try {
                board.removePiece(*stranger);
            } catch (const std::logic_error& e) {
                EXPECT_STREQ(e.what(), "Could not find piece on board");
                throw;
            }
        },
        std::logic_error);
    EXPECT_EQ(board.pieces().size(), 1u);
}

TEST(Board, TileLookupFollowsMovesRemovalsAndSharedTiles) {
    Board board;
    const auto first = BoardPiece::create(kind<PlayerRook1PieceData>(), {1, 0});
    const auto second = BoardPiece::create(kind<PlayerSnake1PieceData>(), {2, 0});
    board.addPiece(first);
    board.addPiece(second);
    EXPECT_EQ(board.pieceAt({1, 0}), first.get());

    // Unlike addPiece, movePiece accepts an occupied tile.
    board.movePiece(*second, {1, 0});  // the rules may stack two pieces on one tile
    EXPECT_EQ(board.pieceAt({1, 0}), first.get()) << "the first in board order wins";
    EXPECT_EQ(board.pieceAt({2, 0}), nullptr);
    // Removing the first piece must uncover the second on the same tile, so a lookup cannot forget
    // the tile along with the piece.
    board.removePiece(*first);
    EXPECT_EQ(board.pieceAt({1, 0}), second.get());
    EXPECT_EQ(firstAtCoord(board.pieces(), {1, 0}), second);
    EXPECT_TRUE(anyAtCoord(board.pieces(), Coord{1, 0}));
    // Having no coordinate counts as no match, not as an error.
    EXPECT_FALSE(anyAtCoord(board.pieces(), std::nullopt));
    EXPECT_EQ(firstAtCoord(board.pieces(), {5, 5}), nullptr);
}

}  // namespace
}  // namespace vorrald
