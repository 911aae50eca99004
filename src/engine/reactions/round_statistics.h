/*
 * Links the round's events to the profile's statistics: each override takes one kind of event and
 * passes what matters to the provider. The handler has no figures of its own, so it needs no reset
 * between rounds. The state and the provider are held by reference and must outlive it.
 */
#pragma once

#include "events/event_handler.h"

namespace vorrald {

class GameState;
class StatisticsProvider;

// Reports what the applied events did to the profile's statistics; the provider's `count*`
// operations decide which side a piece counts for.
class RoundStatistics final : public EventHandler<> {
public:
    RoundStatistics(const GameState& state, StatisticsProvider& statistics) : state_(state), statistics_(statistics) {}

    Task<void> handleExecutePieceTurnEvent(std::shared_ptr<ExecutePieceTurnEvent> event) override;
    Task<void> handleEndTurnEvent(std::shared_ptr<EndTurnEvent> event) override;
    Task<void> handleBoardAddPieceEvent(std::shared_ptr<BoardAddPieceEvent> event) override;
    Task<void> handleBuyPieceEvent(std::shared_ptr<BuyPieceEvent> event) override;
    Task<void> handleGainPawnsEvent(std::shared_ptr<GainPawnsEvent> event) override;
    Task<void> handleSpendPawnsEvent(std::shared_ptr<SpendPawnsEvent> event) override;
    Task<void> handleDamagePieceEvent(std::shared_ptr<DamagePieceEvent> event) override;
    Task<void> handleKillPieceEvent(std::shared_ptr<KillPieceEvent> event) override;
    Task<void> handleAddEffectEvent(std::shared_ptr<AddEffectEvent> event) override;

private:
    // Const, so counting cannot alter the round it observes; it is read when a turn ends.
    const GameState& state_;
    StatisticsProvider& statistics_;
};

}  // namespace vorrald
