#pragma once

#include "events/event_resolver.h"
#include "model/game_state.h"

namespace vorrald {

// The rule book of a round, last in every resolver chain: it sees each event as the kinds and
// effects on the board left it and attaches the consequences that the rules give every round
// (the turn cycle, the economy, merging and ranks, waves). It only reads the state.
class GameEventResolverService final : public EventResolver<GameState&> {
public:
    static const GameEventResolverService& instance();

    // Pawns paid at the end of every turn.
    static constexpr int pawnsPerTurn = 3;
    // Experience that makes one rank-up.
    static constexpr int xpPerRank = 3;

    EventPtr resolveBeginTurnEvent(const std::shared_ptr<BeginTurnEvent>& event, GameState& state) const override;
    EventPtr resolveExecutePieceTurnEvent(const std::shared_ptr<ExecutePieceTurnEvent>& event,
                                          GameState& state) const override;
    EventPtr resolveEndTurnEvent(const std::shared_ptr<EndTurnEvent>& event, GameState& state) const override;
    EventPtr resolveAddEffectAtCoordEvent(const std::shared_ptr<AddEffectAtCoordEvent>& event,
                                          GameState& state) const override;
    EventPtr resolveDamagePieceAtCoordEvent(const std::shared_ptr<DamagePieceAtCoordEvent>& event,
                                            GameState& state) const override;
    EventPtr resolveKillPieceEvent(const std::shared_ptr<KillPieceEvent>& event, GameState& state) const override;
    EventPtr resolveRollShopEvent(const std::shared_ptr<RollShopEvent>& event, GameState& state) const override;
    EventPtr resolveRerollShopEvent(const std::shared_ptr<RerollShopEvent>& event, GameState& state) const override;
    EventPtr resolveBuyPieceEvent(const std::shared_ptr<BuyPieceEvent>& event, GameState& state) const override;
    EventPtr resolveUpgradeShopEvent(const std::shared_ptr<UpgradeShopEvent>& event, GameState& state) const override;
    EventPtr resolveUpgradeInventoryEvent(const std::shared_ptr<UpgradeInventoryEvent>& event,
                                          GameState& state) const override;
    EventPtr resolveBoardPlacePieceEvent(const std::shared_ptr<BoardPlacePieceEvent>& event,
                                         GameState& state) const override;
    EventPtr resolveInventoryPlacePieceEvent(const std::shared_ptr<InventoryPlacePieceEvent>& event,
                                             GameState& state) const override;
    EventPtr resolveInventoryMergePiecesEvent(const std::shared_ptr<InventoryMergePiecesEvent>& event,
                                              GameState& state) const override;
    EventPtr resolveAddXpEvent(const std::shared_ptr<AddXpEvent>& event, GameState& state) const override;
    EventPtr resolveRecallPieceEvent(const std::shared_ptr<RecallPieceEvent>& event, GameState& state) const override;
    EventPtr resolveSpawnEnemyWaveEvent(const std::shared_ptr<SpawnEnemyWaveEvent>& event,
                                        GameState& state) const override;
};

// The price of the next upgrade at a level; 0 once the last level is reached.
int shopUpgradeCost(int level);
int inventoryUpgradeCost(int level);

}  // namespace vorrald
