/*
 * Checks how a number of points and a list of free tiles become a wave of enemies, for plain waves
 * and for the boss wave. A test takes the free border of a board, or a list of its own, passes it
 * to a generator with a seeded Rng, and reads the returned pieces without adding them to the
 * board. The helpers turn a wave into plain values, costs or pairs of kind and tile, so that two
 * waves can be compared. Expected draws depend on the Rng's state, so the order of calls on one
 * generator matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "content/enemy_pieces.h"
#include "content/piece_data_service.h"
#include "content/player_special_pieces.h"
#include "model/board.h"
#include "model/piece_lookups.h"
#include "rules/enemy_wave_service.h"

namespace vorrald {
namespace {

// The piece must be of an enemy kind, since the result of asEnemyKind is dereferenced unchecked.
int costOf(const BoardPiecePtr& piece) { return piece->data->asEnemyKind()->waveCost; }

std::vector<int> costs(const std::vector<BoardPiecePtr>& wave) {
    std::vector<int> out;
    for (const auto& piece : wave) out.push_back(costOf(piece));
    return out;
}

// Two waves never share piece objects, so they are compared by kind and tile; kinds compare by
// address.
std::vector<std::pair<const PieceData*, Coord>> summary(const std::vector<BoardPiecePtr>& wave) {
    std::vector<std::pair<const PieceData*, Coord>> out;
    for (const auto& piece : wave) out.emplace_back(piece->data, piece->coord());
    return out;
}

// The set drops repeated tiles, so the sizes match only if no two pieces share one; an empty wave
// passes.
bool distinctTiles(const std::vector<BoardPiecePtr>& wave) {
    std::set<std::pair<int, int>> tiles;
    for (const auto& piece : wave) tiles.insert({piece->coord().x, piece->coord().y});
    return tiles.size() == wave.size();
}

TEST(EnemyWave, TenPointsOnAnEmptyBorderBuyThreeBigEnemiesThenAFrog) {
    Board board;
    const auto border = enemy_wave_service::freeBorderCoords(board);
    ASSERT_EQ(border.size(), 24u);
    Rng rng(7);
    const auto wave = enemy_wave_service::generateEnemyWave(rng, border, 10);
    // Three enemies at 3 points use 9 of the 10, and the point left buys one at 1.
    EXPECT_EQ(costs(wave), (std::vector<int>{3, 3, 3, 1}));
    EXPECT_TRUE(distinctTiles(wave));
    for (const auto& piece : wave) {
        EXPECT_NE(std::find(border.begin(), border.end(), piece->coord()), border.end());
        EXPECT_EQ(piece->hp, piece->data->maxHp);
    }
}

TEST(EnemyWave, ShortOfTilesTheWaveIsCutAndPointsAreLost) {
    const std::vector<Coord> fifteen{{0, 0}, {1, 0}, {2, 0},  {3, 0},  {4, 0},  {5, 0},  {6, 0}, {7, 0},
                                     {8, 0}, {9, 0}, {10, 0}, {11, 0}, {12, 0}, {13, 0}, {14, 0}};
    Rng rng(3);
    const auto wave = enemy_wave_service::generateEnemyWave(rng, fifteen, 60);
    // 60 points would buy 20 enemies at 3 each, but 15 tiles take only 15 of them, leaving 15
    // points unspent.
    EXPECT_EQ(costs(wave), std::vector<int>(15, 3));
    EXPECT_TRUE(distinctTiles(wave));

    Rng other(3);
    EXPECT_TRUE(enemy_wave_service::generateEnemyWave(other, {}, 60).empty());
    EXPECT_TRUE(enemy_wave_service::generateEnemyWave(other, fifteen, 0).empty());
}

// The draw order is part of what a seed means: the shuffle (one draw per step from the back),
// then one draw per enemy within its cost group, Frogs included.
TEST(EnemyWave, DrawsInTheDocumentedOrder) {
    Board board;
    auto coords = enemy_wave_service::freeBorderCoords(board);
    Rng rng(2024), reference(2024);
    const auto wave = enemy_wave_service::generateEnemyWave(rng, coords, 11);

    // With 24 tiles the first draw is below 24 and swaps into index 23. Drawing before the
    // decrement lets a tile stay where it is; the loop ends after 23 draws.
    for (auto n = static_cast<std::uint32_t>(coords.size()); n > 1;) {
        const auto j = reference.nextBelow(n);
        --n;
        std::swap(coords[n], coords[j]);
    }
    const auto& enemies = PieceDataService::instance().enemyPieces;  // Frog, Lance, Sling, Crab
    std::vector<std::pair<const PieceData*, Coord>> expected;
    // 11 points make three enemies at 3, picked from indices 1 to 3, and two at 1, on the first
    // five shuffled tiles.
    for (int i = 0; i < 3; ++i) expected.emplace_back(enemies[1 + reference.nextBelow(3)], coords[i]);
    // nextBelow(1) can only give 0, but the call stays so that the reference makes the same draws
    // as the generator.
    for (int i = 3; i < 5; ++i) expected.emplace_back(enemies[reference.nextBelow(1)], coords[i]);
    EXPECT_EQ(summary(wave), expected);
    // Equal next seeds show that the generator made no draw more or fewer than the reference.
    EXPECT_EQ(rng.nextSeed(), reference.nextSeed());
}

TEST(EnemyWave, SameSeedSameWave) {
    Board board;
    const auto border = enemy_wave_service::freeBorderCoords(board);
    Rng a(99), b(99);
    EXPECT_EQ(summary(enemy_wave_service::generateEnemyWave(a, border, 40)),
              summary(enemy_wave_service::generateEnemyWave(b, border, 40)));
    // Both generators carry on from the first wave, so a difference in how far it advanced them
    // could show here too.
    EXPECT_EQ(summary(enemy_wave_service::generateEnemyBossWave(a, border)),
              summary(enemy_wave_service::generateEnemyBossWave(b, border)));
}

TEST(EnemyWave, FreeBorderSkipsOccupiedTilesInBoardOrder) {
    Board board;
    board.addPiece(BoardPiece::create(kind<EnemyFrogPieceData>(), {-3, -2}));
    board.addPiece(BoardPiece::create(kind<EnemyFrogPieceData>(), {1, 1}));  // inside: irrelevant
    const auto free = enemy_wave_service::freeBorderCoords(board);
    ASSERT_EQ(free.size(), 23u);
    EXPECT_EQ(free[0], (Coord{-3, -3}));
    // (-3, -2) is taken, so (-3, -1) follows (-3, -3): y runs before x.
    EXPECT_EQ(free[1], (Coord{-3, -1}));
}

TEST(EnemyBossWave, FalseKingComesFirstThenThirtyPoints) {
    Board board;
    Rng rng(5);
    const auto wave = enemy_wave_service::generateEnemyBossWave(rng, enemy_wave_service::freeBorderCoords(board));
    ASSERT_EQ(wave.size(), 11u);
    EXPECT_TRUE(isBoss(*wave[0]));
    // The boss is left out of the costs; the other ten at 3 points make the 30.
    EXPECT_EQ(costs({wave.begin() + 1, wave.end()}), std::vector<int>(10, 3));
    EXPECT_TRUE(distinctTiles(wave));

    // The board form gives the same wave while the border has room.
    Rng again(5);
    EXPECT_EQ(summary(enemy_wave_service::generateEnemyBossWave(again, board)), summary(wave));
}

// With every border tile taken, the False King still arrives, alone, one ring further in; on a
// board full to the centre, just outside it.
TEST(EnemyBossWave, FullBorderStillBringsTheFalseKing) {
    Board board;
    for (Coord c : board.borderCoords()) board.addPiece(BoardPiece::create(kind<PlayerObstaclePieceData>(), c));
    Rng rng(1);
    // Given only a list of tiles, the generator has nowhere else to look, so an empty list gives
    // no boss either.
    EXPECT_TRUE(enemy_wave_service::generateEnemyBossWave(rng, std::vector<Coord>{}).empty());

    auto wave = enemy_wave_service::generateEnemyBossWave(rng, board);
    ASSERT_EQ(wave.size(), 1u);
    EXPECT_TRUE(isBoss(*wave[0]));
    EXPECT_EQ(cardinalDistance(wave[0]->coord(), board.center), 2);
    EXPECT_FALSE(board.isOccupied(wave[0]->coord()));

    for (Coord c : board.coords())
        if (!board.isOccupied(c)) board.addPiece(BoardPiece::create(kind<PlayerObstaclePieceData>(), c));
    wave = enemy_wave_service::generateEnemyBossWave(rng, board);
    ASSERT_EQ(wave.size(), 1u);
    // The board reaches 3 tiles from its centre, so 4 is the first distance beyond its edge.
    EXPECT_EQ(cardinalDistance(wave[0]->coord(), board.center), 4);
}

}  // namespace
}  // namespace vorrald
