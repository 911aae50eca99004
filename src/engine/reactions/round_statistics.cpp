/*
 * Turns applied events into calls on the statistics provider, at most one per event. Amounts are
 * passed on as the events carry them, and nothing is counted or kept here. The board is consulted
 * at the end of a turn, to see whether the King still stands.
 */
#include "reactions/round_statistics.h"

#include "model/game_state.h"
#include "model/piece_lookups.h"
#include "profile/statistics_provider.h"

namespace vorrald {

// A piece counts as used for a turn it took alive with moves to make.
Task<void> RoundStatistics::handleExecutePieceTurnEvent(std::shared_ptr<ExecutePieceTurnEvent> event) {
    if (event->piece->alive && !event->piece->data->moves.empty()) statistics_.countPieceUsage(*event->piece);
    return {};
}

Task<void> RoundStatistics::handleEndTurnEvent(std::shared_ptr<EndTurnEvent>) {
    // Without a King firstKing gives null and the turn is not counted: if he is gone when the
    // fifth turn ends, four were survived.
    if (firstKing(state_.board.pieces())) statistics_.incrementTurnsSurvived();
    return {};
}

Task<void> RoundStatistics::handleBoardAddPieceEvent(std::shared_ptr<BoardAddPieceEvent> event) {
    statistics_.countPieceUsage(*event->piece);
    return {};
}

Task<void> RoundStatistics::handleBuyPieceEvent(std::shared_ptr<BuyPieceEvent>) {
    statistics_.incrementPiecesBought();
    return {};
}

Task<void> RoundStatistics::handleGainPawnsEvent(std::shared_ptr<GainPawnsEvent> event) {
    statistics_.incrementPawnsGained(event->amount);
    return {};
}

Task<void> RoundStatistics::handleSpendPawnsEvent(std::shared_ptr<SpendPawnsEvent> event) {
    statistics_.incrementPawnsSpent(event->amount);
    return {};
}

Task<void> RoundStatistics::handleDamagePieceEvent(std::shared_ptr<DamagePieceEvent> event) {
    statistics_.countDamage(*event->target, event->amount);
    return {};
}

Task<void> RoundStatistics::handleKillPieceEvent(std::shared_ptr<KillPieceEvent> event) {
    statistics_.countKill(*event->target);
    return {};
}

Task<void> RoundStatistics::handleAddEffectEvent(std::shared_ptr<AddEffectEvent> event) {
    // The source goes on as a raw pointer, which is null when the event has none, while the effect
    // data is dereferenced and must be there.
    statistics_.countEffectUsage(event->source.get(), *event->effectData);
    return {};
}

}  // namespace vorrald
