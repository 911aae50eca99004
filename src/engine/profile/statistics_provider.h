#pragma once

#include <cstdint>
#include <string_view>

#include "profile/statistics.h"
#include "util/base_provider.h"

namespace vorrald {

class EffectData;
class Piece;

// Owns the round, best-round and cumulative records. The round's statistics part and the game
// meta state report what happened; each increment reaches the round record and the totals alike,
// and every operation ends with one notification. Operations are synchronous: counting never waits.
class StatisticsProvider : public BaseProvider {
public:
    const Statistics& roundStatistics() const { return round_; }
    const Statistics& bestRoundStatistics() const { return bestRound_; }
    const Statistics& cumulativeStatistics() const { return cumulative_; }

    // A turn ended with the King still on the board.
    void incrementTurnsSurvived();
    // An enemy piece was killed.
    void incrementPiecesKilled();
    // A player piece, the King included, was killed.
    void incrementPiecesLost();
    // Damage to an enemy piece, by the event's full amount (before shields).
    void incrementDamageDealt(std::int64_t amount);
    // Damage to a player piece, by the event's full amount (before shields).
    void incrementDamageTaken(std::int64_t amount);
    void incrementPiecesBought();
    void incrementPawnsGained(std::int64_t amount);
    void incrementPawnsSpent(std::int64_t amount);
    // A player kind other than the King joined the board or took a turn with moves.
    void incrementPieceUsage(std::string_view pieceName);
    // A player piece added an effect of this kind.
    void incrementEffectUsage(std::string_view effectName);
    void incrementRoundsPlayed();
    // Called after incrementRoundsPlayed for a won round.
    void incrementRoundsWon();

    // The same counts with the side of the piece decided here, so that every caller draws the
    // line between the player's pieces (the King included) and the enemy's in one way.
    // Damage to `target`: dealt to an enemy piece, taken by a player piece.
    void countDamage(const Piece& target, std::int64_t amount);
    // `target` was killed: an enemy piece killed or a player piece lost.
    void countKill(const Piece& target);
    // `piece` joined the board or took a turn with moves: counted for player pieces other than the King.
    void countPieceUsage(const Piece& piece);
    // `source` (none for a sourceless effect) added an effect of this kind: counted for player pieces.
    void countEffectUsage(const Piece* source, const EffectData& effect);

    // A new round starts from zero.
    void clearRoundStatistics();

    // The totals of a round still being played are counted live, but the profile keeps only those
    // of finished rounds: a round kept in progress is played again from its log when it is
    // continued, and its events must count once. A round begins: its counts are the round's until
    // `settleRound`.
    void beginRound();
    // The round ended: its counts belong to the totals the profile keeps.
    void settleRound();
    // The round is put aside unfinished (kept to be continued): the totals go back to what they were
    // before it, and its own record to zero.
    void setRoundAside();
    // The totals as the profile keeps them: without a round that is still being played.
    const Statistics& settledCumulativeStatistics() const { return roundInProgress_ ? beforeRound_ : cumulative_; }
    // Raises each per-round counter of the best round to the round's value where that is larger;
    // the best round's round totals and usage maps stay as they are.
    void mergeIntoBestRoundStatistics();
    // Records from the profile, at start-up.
    void updateBestRoundStatistics(Statistics record);
    void updateCumulativeStatistics(Statistics record);

private:
    // Adds `amount` to one counter of the round and cumulative records, then notifies.
    void add(std::int64_t Statistics::*counter, std::int64_t amount);
    void countUsage(UsageCounts Statistics::*usage, std::string_view name);

    Statistics round_;
    Statistics bestRound_;
    Statistics cumulative_;
    bool roundInProgress_ = false;
    // The totals when the round in progress began.
    Statistics beforeRound_;
};

}  // namespace vorrald
