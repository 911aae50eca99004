/*
 * Holds the enemy forecast against what the enemies then do. The first test plays two rounds from
 * the same seed with the same plans and asks for a forecast in only one of them: the real walks
 * must be among those foretold, and both rounds must keep handling the same number of events. The
 * second changes the state behind the action log's back and expects no forecast.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "forecast/enemy_forecast.h"
#include "greedy_policy.h"
#include "round/headless_round.h"
#include "support/recording_logger.h"

namespace vorrald {
namespace {

using testing::RecordingLogger;

// What the enemies really do in a turn: where each one that stood on the board before it ends up.
std::vector<std::pair<Coord, Coord>> enemyWalks(HeadlessRound& round) {
    // Keeps the pieces as well as their tiles, so that they can still be asked after the turn,
    // even if they have left the board.
    std::vector<std::pair<BoardPiecePtr, Coord>> before;
    for (const BoardPiecePtr& piece : round.game().state().board.pieces())
        if (!piece->isPlayerPiece()) before.emplace_back(piece, piece->coord());
    round.playTurn();
    std::vector<std::pair<Coord, Coord>> walks;
    for (const auto& [piece, from] : before)
        if (piece->alive && piece->coord() != from) walks.emplace_back(from, piece->coord());
    return walks;
}

TEST(EnemyForecastTest, ForetellsTheEnemiesOfTheComingTurnAndDrawsNothingFromTheRound) {
    RecordingLogger logger;
    HeadlessWorld world(logger);
    HeadlessRound round(world);
    HeadlessWorld twinWorld(logger);
    HeadlessRound twin(twinWorld);
    round.start(5);
    twin.start(5);
    int turnsWithEnemies = 0;
    int strikes = 0;
    for (int turn = 0; turn < 30 && !round.meta().finished(); ++turn) {
        sim::planTurn(sim::Policy::guard, round);
        sim::planTurn(sim::Policy::guard, twin);
        // Asked for after the player's plan is made and before the turn is played, since the plan
        // is part of what the enemies will meet.
        const std::vector<EnemyForecast> forecast =
            forecastEnemies(round.game().actionLog(), round.game().state(), logger);

        std::vector<std::pair<Coord, Coord>> foretold;
        for (const EnemyForecast& enemy : forecast) {
            strikes += static_cast<int>(enemy.strikes.size());
            // A walk that ends where it began is left out, just as enemyWalks reports only pieces
            // whose tile has changed.
            if (!enemy.walk.empty() && enemy.walk.back() != enemy.from)
                foretold.emplace_back(enemy.from, enemy.walk.back());
        }
        turnsWithEnemies += forecast.empty() ? 0 : 1;
        const auto walks = enemyWalks(round);
        // An enemy killed later in the turn after it walked is not among the walks.
        for (const auto& walk : walks) EXPECT_NE(std::ranges::find(foretold, walk), foretold.end()) << "turn " << turn;
        twin.playTurn();
        // If the forecast had used up any of the round's random draws, the two rounds would be
        // likely to drift apart.
        ASSERT_EQ(round.game().handledEvents(), twin.game().handledEvents()) << "turn " << turn;
    }
    // Without these two checks the test would also pass if no enemy ever appeared or struck.
    EXPECT_GT(turnsWithEnemies, 2);
    EXPECT_GT(strikes, 0);
    EXPECT_EQ(logger.messages(LogLevel::warning), std::vector<std::string>{});
    EXPECT_EQ(logger.messages(LogLevel::error), std::vector<std::string>{});
}

TEST(EnemyForecastTest, NoneForARoundChangedOutsideThePlayersActions) {
    RecordingLogger logger;
    HeadlessWorld world(logger);
    HeadlessRound round(world);
    round.start(5);
    for (int turn = 0; turn < 3; ++turn) round.playTurn();
    // Shows that a forecast exists just before the change, so the empty one afterwards is due to
    // the extra pawn, which no logged action explains.
    ASSERT_FALSE(forecastEnemies(round.game().actionLog(), round.game().state(), logger).empty());
    round.game().state().pawns += 1;
    EXPECT_TRUE(forecastEnemies(round.game().actionLog(), round.game().state(), logger).empty());
}

}  // namespace
}  // namespace vorrald
