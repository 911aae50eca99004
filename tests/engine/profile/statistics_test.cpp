/*
 * These tests drive a StatisticsProvider through its increments and compare the three records it
 * keeps: the current round, the cumulative totals and the best round. An increment goes into the
 * round and the totals together, while the best round changes through loading or an explicit
 * merge. Listeners are counted to pin down how often a change is announced. The later tests cover
 * the rules beneath this: which side a piece counts for, saturation at the 64-bit limits, and
 * equality that depends on the order of usage entries.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "content/effects.h"
#include "content/enemy_pieces.h"
#include "content/player_family_pieces.h"
#include "content/player_special_pieces.h"
#include "model/piece.h"
#include "profile/statistics_provider.h"

namespace vorrald {
namespace {

using Usage = std::vector<UsageCounts::Entry>;

// Counts the provider's notifications.
struct NotificationCounter {
    // The listener captures this, so a counter must stay where it was built and must outlive the
    // provider's last notification. The tests create it after their setup calls, which keeps those
    // calls out of the count.
    explicit NotificationCounter(StatisticsProvider& provider) {
        provider.addListener([this] { ++count; });
    }
    int count = 0;
};

// A record with every counter set, so an increment shows it adds to the loaded value.
Statistics loadedTotals() {
    Statistics totals;
    // Walks the table of member pointers instead of naming fields, so a counter added to that
    // table is filled in here without a change.
    for (const auto& counter : statisticsCounters) totals.*counter.field = 100;
    totals.pieceUsage.set("Rook", 4);
    totals.effectUsage.set("Poison", 6);
    return totals;
}

TEST(StatisticsProvider, EachIncrementAddsToTheRoundAndTheTotalsAndNotifiesOnce) {
    struct Case {
        const char* name;
        std::function<void(StatisticsProvider&)> operation;
        // A pointer to member lets one loop body read and write whichever counter the case is
        // about.
        std::int64_t Statistics::*counter;
        std::int64_t added;
    };
    const std::vector<Case> cases{
        {"turnsSurvived", [](auto& s) { s.incrementTurnsSurvived(); }, &Statistics::turnsSurvived, 1},
        {"piecesKilled", [](auto& s) { s.incrementPiecesKilled(); }, &Statistics::piecesKilled, 1},
        {"piecesBought", [](auto& s) { s.incrementPiecesBought(); }, &Statistics::piecesBought, 1},
        {"piecesLost", [](auto& s) { s.incrementPiecesLost(); }, &Statistics::piecesLost, 1},
        {"damageDealt", [](auto& s) { s.incrementDamageDealt(7); }, &Statistics::damageDealt, 7},
        {"damageTaken", [](auto& s) { s.incrementDamageTaken(5); }, &Statistics::damageTaken, 5},
        {"pawnsGained", [](auto& s) { s.incrementPawnsGained(3); }, &Statistics::pawnsGained, 3},
        {"pawnsSpent", [](auto& s) { s.incrementPawnsSpent(9); }, &Statistics::pawnsSpent, 9},
        {"roundsWon", [](auto& s) { s.incrementRoundsWon(); }, &Statistics::roundsWon, 1},
        {"roundsPlayed", [](auto& s) { s.incrementRoundsPlayed(); }, &Statistics::roundsPlayed, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StatisticsProvider statistics;
        // Both loads come before the notification counter exists, so the single notification
        // expected below belongs to the operation alone.
        statistics.updateCumulativeStatistics(loadedTotals());
        statistics.updateBestRoundStatistics(loadedTotals());
        NotificationCounter notifications(statistics);

        c.operation(statistics);

        // The expected records are whole objects with one field changed, so an operation that also
        // touched a neighbouring counter would fail. For damageDealt the round holds 7, the totals
        // 107 and the best round still 100.
        Statistics round;
        round.*c.counter = c.added;
        Statistics totals = loadedTotals();
        totals.*c.counter += c.added;
        EXPECT_EQ(statistics.roundStatistics(), round);
        EXPECT_EQ(statistics.cumulativeStatistics(), totals);
        EXPECT_EQ(statistics.bestRoundStatistics(), loadedTotals()) << "only the merge changes the best round";
        EXPECT_EQ(notifications.count, 1);
    }
}

// The totals start with Rook at 4 and Poison at 6, while the round starts empty. The same calls
// therefore give different counts and a different order in the two records.
TEST(StatisticsProvider, UsageCountsFromZeroAndKeepsFirstCountedOrderInEachRecord) {
    StatisticsProvider statistics;
    statistics.updateCumulativeStatistics(loadedTotals());
    NotificationCounter notifications(statistics);

    statistics.incrementPieceUsage("Squire");
    statistics.incrementPieceUsage("Archer");
    statistics.incrementPieceUsage("Squire");
    statistics.incrementPieceUsage("Rook");
    statistics.incrementEffectUsage("Damage");

    // Squire was counted first and again third, yet it keeps the first place with 2. Rook is 1
    // here because the loaded 4 belongs to the totals.
    EXPECT_EQ(statistics.roundStatistics().pieceUsage.entries(), (Usage{{"Squire", 2}, {"Archer", 1}, {"Rook", 1}}));
    EXPECT_EQ(statistics.cumulativeStatistics().pieceUsage.entries(),
              (Usage{{"Rook", 5}, {"Squire", 2}, {"Archer", 1}}))
        << "a loaded name keeps its place, new names follow";
    EXPECT_EQ(statistics.roundStatistics().effectUsage.entries(), (Usage{{"Damage", 1}}));
    EXPECT_EQ(statistics.cumulativeStatistics().effectUsage.entries(), (Usage{{"Poison", 6}, {"Damage", 1}}));
    // Asking for a name that was never counted gives zero.
    EXPECT_EQ(statistics.roundStatistics().pieceUsage.count("Scout"), 0);
    // Four piece increments and one effect increment, including the repeated Squire.
    EXPECT_EQ(notifications.count, 5);
}

// The King's 4 and the squire's 2 make 6 damage taken, and the frog's 3 is damage dealt. Likewise
// the King's death is a lost piece and the frog's are kills.
TEST(StatisticsProvider, SidesAreToldApartByTheTargetWithTheKingOnThePlayersSide) {
    const auto king = BoardPiece::create(kind<PlayerKingPieceData>(), {0, 0});
    const auto squire = BoardPiece::create(kind<PlayerSquire1PieceData>(), {1, 0});
    const auto frog = BoardPiece::create(kind<EnemyFrogPieceData>(), {2, 0});
    StatisticsProvider statistics;

    statistics.countDamage(*king, 4);
    statistics.countDamage(*squire, 2);
    statistics.countDamage(*frog, 3);  // the source plays no part: enemy fire or poison alike
    statistics.countKill(*king);
    statistics.countKill(*frog);
    // The same frog is passed twice and gives 2 kills: countKill does not remember which pieces it
    // has seen, so a caller must report a death once.
    statistics.countKill(*frog);

    const Statistics& round = statistics.roundStatistics();
    EXPECT_EQ(round.damageTaken, 6);
    EXPECT_EQ(round.damageDealt, 3);
    EXPECT_EQ(round.piecesLost, 1);
    EXPECT_EQ(round.piecesKilled, 2);
    // Nothing was loaded, so the totals must equal the round in full, usage entries included.
    EXPECT_EQ(statistics.cumulativeStatistics(), round);
}

// The King is treated differently by the two methods: he is left out as a used piece but accepted
// as the source of an effect.
TEST(StatisticsProvider, UsageCountsPlayerPiecesOtherThanTheKingAndEffectsOfPlayerSources) {
    const auto king = BoardPiece::create(kind<PlayerKingPieceData>(), {0, 0});
    const auto squire = BoardPiece::create(kind<PlayerSquire1PieceData>(), {1, 0});
    const auto frog = BoardPiece::create(kind<EnemyFrogPieceData>(), {2, 0});
    const auto& poison = kind<PoisonEffectData>();
    StatisticsProvider statistics;
    NotificationCounter notifications(statistics);

    statistics.countPieceUsage(*king);
    statistics.countPieceUsage(*frog);
    statistics.countPieceUsage(*squire);
    statistics.countEffectUsage(frog.get(), poison);
    // An effect may come without a source. Null is accepted and leaves the counts alone, as an
    // enemy source does.
    statistics.countEffectUsage(nullptr, poison);
    statistics.countEffectUsage(king.get(), poison);

    // Usage is keyed by the name in the piece's data, so the expectation reads that name instead
    // of repeating it as text.
    EXPECT_EQ(statistics.roundStatistics().pieceUsage.entries(), (Usage{{squire->data->name, 1}}));
    EXPECT_EQ(statistics.roundStatistics().effectUsage.entries(), (Usage{{poison.name, 1}}));
    EXPECT_EQ(notifications.count, 2) << "what is not counted is not announced";
}

// The loaded best has 7 kills and 10 turns. A round of 5 and 14 makes it 7 and 14, and a round of
// 9 and 3 then makes it 9 and 14, so the result mixes values from different rounds.
TEST(StatisticsProvider, MergeKeepsTheLargerPerRoundCountersAndLeavesRoundTotalsAndUsage) {
    Statistics loaded;
    loaded.piecesKilled = 7;
    loaded.turnsSurvived = 10;
    loaded.roundsPlayed = 12;
    loaded.roundsWon = 2;
    loaded.pieceUsage.set("Rook", 30);
    StatisticsProvider statistics;
    statistics.updateBestRoundStatistics(loaded);

    const auto playRound = [&](int kills, int turns) {
        // Clearing first makes the round's counters start from zero. Without it the second round
        // would reach 14 kills and 17 turns, and the maxima below would be wrong.
        statistics.clearRoundStatistics();
        for (int i = 0; i < kills; ++i) statistics.incrementPiecesKilled();
        for (int i = 0; i < turns; ++i) statistics.incrementTurnsSurvived();
        statistics.incrementPieceUsage("Scout");
        statistics.incrementPawnsSpent(40);
        statistics.incrementRoundsPlayed();
        statistics.incrementRoundsWon();
    };

    playRound(5, 14);
    // This has to be a copy: roundStatistics() refers to the live record, and a reference would
    // compare that record with itself.
    const Statistics roundBeforeMerge = statistics.roundStatistics();
    NotificationCounter notifications(statistics);
    statistics.mergeIntoBestRoundStatistics();
    EXPECT_EQ(notifications.count, 1);
    EXPECT_EQ(statistics.roundStatistics(), roundBeforeMerge) << "the merge leaves the round as it was";
    EXPECT_EQ(statistics.bestRoundStatistics().piecesKilled, 7);
    EXPECT_EQ(statistics.bestRoundStatistics().turnsSurvived, 14);
    // The loaded record had no pawns spent, so the round's 40 is the larger value.
    EXPECT_EQ(statistics.bestRoundStatistics().pawnsSpent, 40);

    playRound(9, 3);
    statistics.mergeIntoBestRoundStatistics();
    const Statistics& best = statistics.bestRoundStatistics();
    EXPECT_EQ(best.piecesKilled, 9);
    EXPECT_EQ(best.turnsSurvived, 14) << "each counter keeps its own maximum";
    // Both rounds counted as played and won, yet 12 and 2 stay. Adding them in would have given 14
    // and 4.
    EXPECT_EQ(best.roundsPlayed, 12);
    EXPECT_EQ(best.roundsWon, 2);
    // Scout was used in both rounds and still does not appear, because usage is left out of the
    // merge.
    EXPECT_EQ(best.pieceUsage.entries(), (Usage{{"Rook", 30}}));
    EXPECT_TRUE(best.effectUsage.empty());
    // Clearing before each round did not reach the totals, which count both rounds.
    EXPECT_EQ(statistics.cumulativeStatistics().roundsPlayed, 2);
}

// Signed overflow is undefined behaviour in C++, so the sum has to be held at the limit before it
// goes past it. The loaded values sit 0, 1 or 2 below the limit to test landing on it as well as
// crossing it.
TEST(StatisticsProvider, TotalsLoadedNearTheLimitStopAtItInsteadOfWrapping) {
    constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max();
    Statistics loaded;
    for (const auto& counter : statisticsCounters) loaded.*counter.field = limit - 2;
    loaded.pieceUsage.set("Squire", limit);
    loaded.effectUsage.set("Poison", limit - 1);
    StatisticsProvider statistics;
    statistics.updateCumulativeStatistics(loaded);
    statistics.updateBestRoundStatistics(loaded);

    statistics.incrementDamageDealt(5);
    // From limit - 2, the second of these three steps reaches the limit and the third must leave
    // it there.
    statistics.incrementTurnsSurvived();
    statistics.incrementTurnsSurvived();
    statistics.incrementTurnsSurvived();
    statistics.incrementPieceUsage("Squire");
    statistics.incrementEffectUsage("Poison");
    statistics.incrementEffectUsage("Poison");

    const Statistics& totals = statistics.cumulativeStatistics();
    EXPECT_EQ(totals.damageDealt, limit);
    EXPECT_EQ(totals.turnsSurvived, limit);
    EXPECT_EQ(totals.piecesKilled, limit - 2) << "untouched counters keep their loaded value";
    EXPECT_EQ(totals.pieceUsage.count("Squire"), limit);
    EXPECT_EQ(totals.effectUsage.count("Poison"), limit);
    // The round adds up on its own from zero, so saturated totals do not disturb it.
    EXPECT_EQ(statistics.roundStatistics().turnsSurvived, 3);
    statistics.mergeIntoBestRoundStatistics();
    EXPECT_EQ(statistics.bestRoundStatistics().turnsSurvived, limit - 2) << "the loaded best still beats the round";
}

TEST(Statistics, SaturatingAddHoldsAtBothLimits) {
    constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t min = std::numeric_limits<std::int64_t>::min();
    struct Case {
        std::int64_t value, amount, expected;
    };
    // The pairs cover an exact hit on a limit, a step past it, and both signs of the amount. The
    // last one has operands at opposite extremes whose sum, -1, fits and must come through
    // unclamped.
    for (const Case& c : std::vector<Case>{{3, 4, 7},
                                           {max - 1, 1, max},
                                           {max - 1, 2, max},
                                           {max, max, max},
                                           {min + 1, -2, min},
                                           {min, -1, min},
                                           {max, -1, max - 1},
                                           {min, max, -1}}) {
        SCOPED_TRACE(::testing::Message() << c.value << " + " << c.amount);
        EXPECT_EQ(saturatingAdd(c.value, c.amount), c.expected);
    }
}

TEST(StatisticsProvider, ClearingTheRoundKeepsTheTotals) {
    StatisticsProvider statistics;
    statistics.incrementPiecesBought();
    statistics.incrementPieceUsage("Scout");
    // Registered after the increments, so the count of 1 below is the clear itself.
    NotificationCounter notifications(statistics);

    statistics.clearRoundStatistics();

    EXPECT_EQ(statistics.roundStatistics(), Statistics::raw());
    EXPECT_EQ(statistics.cumulativeStatistics().piecesBought, 1);
    EXPECT_EQ(statistics.cumulativeStatistics().pieceUsage.count("Scout"), 1);
    EXPECT_EQ(notifications.count, 1);
}

// Two records with the same names and counts differ if the entries were first set in another
// order. Code that rebuilds a record must therefore keep the order to compare equal.
TEST(Statistics, UsageOrderIsPartOfTheRecord) {
    Statistics a;
    a.pieceUsage.set("Rook", 1);
    a.pieceUsage.set("Scout", 2);
    Statistics b;
    b.pieceUsage.set("Scout", 2);
    b.pieceUsage.set("Rook", 1);
    EXPECT_NE(a, b);
    // Assigning the counts carries their order along, which is what makes the records equal again.
    b.pieceUsage = a.pieceUsage;
    EXPECT_EQ(a, b);
    // Setting zero creates an entry instead of being ignored, so a record with it differs from one
    // where the name is absent.
    b.effectUsage.set("Poison", 0);
    EXPECT_NE(a, b) << "a name counted zero is still a written entry";
}

}  // namespace
}  // namespace vorrald
