#include <gtest/gtest.h>

#include <memory>

#include "content/player_family_pieces.h"
#include "model/game_state.h"
#include "profile/statistics_provider.h"
#include "reactions/round_statistics.h"
#include "rules/new_round.h"

namespace vorrald {
namespace {

// Turns are counted where the events of a turn say so: a piece's turn for the piece that took it
// alive (the King never counts), the end of a turn while the King stands.
TEST(RoundStatistics, TurnsCountForTheLivingPieceThatTookThemAndWhileTheKingStands) {
    GameState state;
    setUpNewRound(state);
    StatisticsProvider statistics;
    RoundStatistics counts(state, statistics);
    const Statistics& round = statistics.roundStatistics();
    const auto rook = BoardPiece::create(kind<PlayerRook1PieceData>(), {1, 0});
    const auto turnOf = [&](const BoardPiecePtr& piece) {
        EXPECT_FALSE(counts.handleEvent(std::make_shared<ExecutePieceTurnEvent>(piece)).valid());
    };

    turnOf(rook);
    turnOf(state.board.kingPiece());
    rook->alive = false;
    turnOf(rook);
    EXPECT_EQ(round.pieceUsage.count(rook->data->name), 1);
    EXPECT_EQ(round.pieceUsage.count(state.board.kingPiece()->data->name), 0);

    EXPECT_FALSE(counts.handleEvent(std::make_shared<EndTurnEvent>()).valid());
    EXPECT_EQ(round.turnsSurvived, 1);
    state.board.removePiece(*state.board.kingPiece());
    EXPECT_FALSE(counts.handleEvent(std::make_shared<EndTurnEvent>()).valid());
    EXPECT_EQ(round.turnsSurvived, 1);
}

}  // namespace
}  // namespace vorrald
