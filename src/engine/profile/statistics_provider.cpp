/*
 * Counts play events into a round record and running totals at once, then tells listeners. While a
 * round is in progress, `beforeRound_` holds the totals from its start, so the round's counts can
 * be left out or taken back until `settleRound` accepts them. `mergeIntoBestRoundStatistics` reads
 * the round record, so it has to run before anything resets that record.
 */
#include "profile/statistics_provider.h"

#include <algorithm>
#include <utility>

#include "kinds/effect_data.h"
#include "model/piece.h"
#include "model/piece_lookups.h"

namespace vorrald {

void StatisticsProvider::add(std::int64_t Statistics::*counter, std::int64_t amount) {
    round_.*counter = saturatingAdd(round_.*counter, amount);
    cumulative_.*counter = saturatingAdd(cumulative_.*counter, amount);
    notifyListeners();
}

void StatisticsProvider::countUsage(UsageCounts Statistics::*usage, std::string_view name) {
    (round_.*usage).increment(name);
    (cumulative_.*usage).increment(name);
    notifyListeners();
}

void StatisticsProvider::incrementTurnsSurvived() { add(&Statistics::turnsSurvived, 1); }
void StatisticsProvider::incrementPiecesKilled() { add(&Statistics::piecesKilled, 1); }
void StatisticsProvider::incrementPiecesLost() { add(&Statistics::piecesLost, 1); }
void StatisticsProvider::incrementDamageDealt(std::int64_t amount) { add(&Statistics::damageDealt, amount); }
void StatisticsProvider::incrementDamageTaken(std::int64_t amount) { add(&Statistics::damageTaken, amount); }
void StatisticsProvider::incrementPiecesBought() { add(&Statistics::piecesBought, 1); }
void StatisticsProvider::incrementPawnsGained(std::int64_t amount) { add(&Statistics::pawnsGained, amount); }
void StatisticsProvider::incrementPawnsSpent(std::int64_t amount) { add(&Statistics::pawnsSpent, amount); }
void StatisticsProvider::incrementRoundsPlayed() { add(&Statistics::roundsPlayed, 1); }
void StatisticsProvider::incrementRoundsWon() { add(&Statistics::roundsWon, 1); }

void StatisticsProvider::incrementPieceUsage(std::string_view pieceName) {
    countUsage(&Statistics::pieceUsage, pieceName);
}

void StatisticsProvider::incrementEffectUsage(std::string_view effectName) {
    countUsage(&Statistics::effectUsage, effectName);
}

void StatisticsProvider::countDamage(const Piece& target, std::int64_t amount) {
    if (target.isPlayerPiece())
        incrementDamageTaken(amount);
    else
        incrementDamageDealt(amount);
}

void StatisticsProvider::countKill(const Piece& target) {
    if (target.isPlayerPiece())
        incrementPiecesLost();
    else
        incrementPiecesKilled();
}

void StatisticsProvider::countPieceUsage(const Piece& piece) {
    if (piece.isPlayerPiece() && !isKing(piece)) incrementPieceUsage(piece.data->name);
}

// A null source or an enemy piece counts nothing and sends no notification.
void StatisticsProvider::countEffectUsage(const Piece* source, const EffectData& effect) {
    if (source && source->isPlayerPiece()) incrementEffectUsage(effect.name);
}

void StatisticsProvider::clearRoundStatistics() {
    round_ = Statistics::raw();
    notifyListeners();
}

// An unfinished earlier round has to go through `setRoundAside` first, or its counts would be
// copied into `beforeRound_` and kept as settled.
void StatisticsProvider::beginRound() {
    round_ = Statistics::raw();
    beforeRound_ = cumulative_;
    roundInProgress_ = true;
    notifyListeners();
}

void StatisticsProvider::settleRound() {
    roundInProgress_ = false;
    notifyListeners();
}

void StatisticsProvider::setRoundAside() {
    // With 40 kills before the round and 3 in it, the totals go from 43 back to 40. After
    // `settleRound` the flag is false and the 43 stays.
    if (roundInProgress_) cumulative_ = beforeRound_;
    round_ = Statistics::raw();
    roundInProgress_ = false;
    notifyListeners();
}

void StatisticsProvider::mergeIntoBestRoundStatistics() {
    for (std::size_t i = 0; i < perRoundCounterCount; ++i) {
        // Each counter is compared on its own, so the record can mix rounds: a best of 12 turns
        // and 30 kills merged with 15 and 20 gives 15 and 30.
        auto field = statisticsCounters[i].field;
        bestRound_.*field = std::max(bestRound_.*field, round_.*field);
    }
    notifyListeners();
}

void StatisticsProvider::updateBestRoundStatistics(Statistics record) {
    bestRound_ = std::move(record);
    notifyListeners();
}

void StatisticsProvider::updateCumulativeStatistics(Statistics record) {
    cumulative_ = std::move(record);
    // Clearing the flag stops `beforeRound_`, which still holds older totals, from being reported
    // as settled or restored over the new record.
    roundInProgress_ = false;
    notifyListeners();
}

}  // namespace vorrald
