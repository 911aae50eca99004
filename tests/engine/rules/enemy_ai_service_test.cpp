#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/enemy_pieces.h"
#include "content/player_special_pieces.h"
#include "model/board.h"
#include "rules/enemy_ai_service.h"
#include "rules/game_service.h"
#include "rules/new_round.h"

namespace vorrald {
namespace {

struct StepCase {
    std::string name;
    const PieceData* enemy;
    Coord at;
    Coord kingAt;
    std::vector<Coord> blocked;
    std::optional<Coord> expected;
};

class EnemySteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(EnemySteps, WalksToTheFreeMovementTileNearestTheKing) {
    const StepCase& c = GetParam();
    Board board;
    board.movePiece(*placeKing(board), c.kingAt);
    board.center = c.kingAt;
    board.addPiece(BoardPiece::create(*c.enemy, c.at));
    for (Coord b : c.blocked) board.addPiece(BoardPiece::create(kind<EnemyFrogPieceData>(), b));

    const auto moves = game_service::getPieceMoves(board, *c.enemy, c.at);
    EXPECT_EQ(enemy_ai_service::getPreferredMoveCoord(board, moves), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    EnemyAi, EnemySteps,
    ::testing::Values(
        StepCase{"FrogStepsStraightIn", &kind<EnemyFrogPieceData>(), {3, 0}, {0, 0}, {}, Coord{2, 0}},
        // (2,1) and (1,2) tie; (0,-1) comes first in the Frog's pattern. Its Damage tile (1,1) is
        // nearer but is no movement.
        StepCase{"FrogTieGoesToTheFirstEntry", &kind<EnemyFrogPieceData>(), {2, 2}, {0, 0}, {}, Coord{2, 1}},
        StepCase{"LanceTakesTheLongStep", &kind<EnemyLancePieceData>(), {0, 3}, {0, 0}, {}, Coord{0, 1}},
        // A piece on the first tile of a ray also closes the tile behind it; of the two sideways
        // steps at equal distance the right one is defined first.
        StepCase{"LanceCannotPassAPiece", &kind<EnemyLancePieceData>(), {0, 3}, {0, 0}, {{0, 2}}, Coord{1, 3}},
        StepCase{"FrogBoxedInStays",
                 &kind<EnemyFrogPieceData>(),
                 {3, 0},
                 {0, 0},
                 {{3, -1}, {4, 0}, {3, 1}, {2, 0}},
                 std::nullopt},
        // Farther away is still a step: an enemy always moves when it can.
        StepCase{"OnlyFartherTilesFree", &kind<EnemyFrogPieceData>(), {1, 0}, {0, 0}, {{1, -1}, {1, 1}}, Coord{2, 0}},
        StepCase{"FollowsTheKingsNewTile", &kind<EnemyFrogPieceData>(), {3, 0}, {3, 4}, {}, Coord{3, 1}}),
    [](const auto& info) { return info.param.name; });

TEST(EnemyAi, NoMovesNoStep) {
    Board board;
    EXPECT_EQ(enemy_ai_service::getPreferredMoveCoord(board, {}), std::nullopt);
}

}  // namespace
}  // namespace vorrald
