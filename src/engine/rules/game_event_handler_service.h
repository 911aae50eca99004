#pragma once

#include "async/scheduler.h"
#include "events/event_handler.h"
#include "model/game_state.h"

namespace vorrald {

// Applies resolved events to the round's state, and nothing else. Events about a piece that is no
// longer alive, or a tile that is taken, change nothing, so the board's own invariant errors
// cannot occur in play. It holds only the scheduler for the pause at the end of a turn, so each
// round controller owns one on its own clock.
class GameEventHandlerService final : public EventHandler<GameState&> {
public:
    static constexpr Duration endOfTurnPause{200};

    explicit GameEventHandlerService(Scheduler& scheduler) : scheduler_(scheduler) {}

    Task<void> handleBeginTurnEvent(std::shared_ptr<BeginTurnEvent> event, GameState& state) override;
    Task<void> handleExecutePieceTurnEvent(std::shared_ptr<ExecutePieceTurnEvent> event, GameState& state) override;
    Task<void> handleEndTurnEvent(std::shared_ptr<EndTurnEvent> event, GameState& state) override;
    Task<void> handleBoardAddPieceEvent(std::shared_ptr<BoardAddPieceEvent> event, GameState& state) override;
    Task<void> handleBoardRemovePieceEvent(std::shared_ptr<BoardRemovePieceEvent> event, GameState& state) override;
    Task<void> handleBoardMovePieceEvent(std::shared_ptr<BoardMovePieceEvent> event, GameState& state) override;
    Task<void> handleChangePieceSpeedEvent(std::shared_ptr<ChangePieceSpeedEvent> event, GameState& state) override;
    Task<void> handleDamagePieceEvent(std::shared_ptr<DamagePieceEvent> event, GameState& state) override;
    Task<void> handleHealPieceEvent(std::shared_ptr<HealPieceEvent> event, GameState& state) override;
    Task<void> handleShieldPieceEvent(std::shared_ptr<ShieldPieceEvent> event, GameState& state) override;
    Task<void> handleAddEffectEvent(std::shared_ptr<AddEffectEvent> event, GameState& state) override;
    Task<void> handleRemoveEffectEvent(std::shared_ptr<RemoveEffectEvent> event, GameState& state) override;
    Task<void> handleIncrementEffectStrengthEvent(std::shared_ptr<IncrementEffectStrengthEvent> event,
                                                  GameState& state) override;
    Task<void> handleDecrementEffectStrengthEvent(std::shared_ptr<DecrementEffectStrengthEvent> event,
                                                  GameState& state) override;
    Task<void> handleIncrementXpEvent(std::shared_ptr<IncrementXpEvent> event, GameState& state) override;
    Task<void> handleRankUpEvent(std::shared_ptr<RankUpEvent> event, GameState& state) override;
    Task<void> handleGainPawnsEvent(std::shared_ptr<GainPawnsEvent> event, GameState& state) override;
    Task<void> handleSpendPawnsEvent(std::shared_ptr<SpendPawnsEvent> event, GameState& state) override;
    Task<void> handleBuyPieceEvent(std::shared_ptr<BuyPieceEvent> event, GameState& state) override;
    Task<void> handleFillShopEvent(std::shared_ptr<FillShopEvent> event, GameState& state) override;
    Task<void> handleUpgradeShopEvent(std::shared_ptr<UpgradeShopEvent> event, GameState& state) override;
    Task<void> handleUpgradeInventoryEvent(std::shared_ptr<UpgradeInventoryEvent> event, GameState& state) override;
    Task<void> handleInventoryAddPieceEvent(std::shared_ptr<InventoryAddPieceEvent> event, GameState& state) override;
    Task<void> handleInventoryRemovePieceEvent(std::shared_ptr<InventoryRemovePieceEvent> event,
                                               GameState& state) override;

private:
    Scheduler& scheduler_;
};

}  // namespace vorrald
