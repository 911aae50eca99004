#pragma once

#include "events/event_resolver.h"
#include "model/game_state.h"

namespace vorrald {

// The rule book of a round, last in every resolver chain: it sees each event as the kinds and
// effects on the board left it and attaches the consequences that the rules give every round
// (the turn cycle, the economy, merging and ranks, waves). It only reads the state; the shop's
// offers and the waves are drawn from the random stream it is given.
class GameEventResolverService final : public RulesResolver {
public:
    static const GameEventResolverService& instance();

    // Pawns paid at the end of every turn.
    static constexpr int pawnsPerTurn = 3;
    // Experience that makes one rank-up.
    static constexpr int xpPerRank = 3;

    EventPtr resolveBeginTurnEvent(const std::shared_ptr<BeginTurnEvent>& event, const GameState& state,
                                   Rng& draws) const override;
    EventPtr resolveExecutePieceTurnEvent(const std::shared_ptr<ExecutePieceTurnEvent>& event, const GameState& state,
                                          Rng& draws) const override;
    EventPtr resolveEndTurnEvent(const std::shared_ptr<EndTurnEvent>& event, const GameState& state,
                                 Rng& draws) const override;
    EventPtr resolveAddEffectAtCoordEvent(const std::shared_ptr<AddEffectAtCoordEvent>& event, const GameState& state,
                                          Rng& draws) const override;
    EventPtr resolveDamagePieceAtCoordEvent(const std::shared_ptr<DamagePieceAtCoordEvent>& event,
                                            const GameState& state, Rng& draws) const override;
    EventPtr resolveKillPieceEvent(const std::shared_ptr<KillPieceEvent>& event, const GameState& state,
                                   Rng& draws) const override;
    EventPtr resolveRollShopEvent(const std::shared_ptr<RollShopEvent>& event, const GameState& state,
                                  Rng& draws) const override;
    EventPtr resolveRerollShopEvent(const std::shared_ptr<RerollShopEvent>& event, const GameState& state,
                                    Rng& draws) const override;
    EventPtr resolveBuyPieceEvent(const std::shared_ptr<BuyPieceEvent>& event, const GameState& state,
                                  Rng& draws) const override;
    EventPtr resolveUpgradeShopEvent(const std::shared_ptr<UpgradeShopEvent>& event, const GameState& state,
                                     Rng& draws) const override;
    EventPtr resolveUpgradeInventoryEvent(const std::shared_ptr<UpgradeInventoryEvent>& event, const GameState& state,
                                          Rng& draws) const override;
    EventPtr resolveBoardPlacePieceEvent(const std::shared_ptr<BoardPlacePieceEvent>& event, const GameState& state,
                                         Rng& draws) const override;
    EventPtr resolveInventoryPlacePieceEvent(const std::shared_ptr<InventoryPlacePieceEvent>& event,
                                             const GameState& state, Rng& draws) const override;
    EventPtr resolveInventoryMergePiecesEvent(const std::shared_ptr<InventoryMergePiecesEvent>& event,
                                              const GameState& state, Rng& draws) const override;
    EventPtr resolveAddXpEvent(const std::shared_ptr<AddXpEvent>& event, const GameState& state,
                               Rng& draws) const override;
    EventPtr resolveRecallPieceEvent(const std::shared_ptr<RecallPieceEvent>& event, const GameState& state,
                                     Rng& draws) const override;
    EventPtr resolveSpawnEnemyWaveEvent(const std::shared_ptr<SpawnEnemyWaveEvent>& event, const GameState& state,
                                        Rng& draws) const override;
};

// The price of the next upgrade at a level; 0 once the last level is reached.
int shopUpgradeCost(int level);
int inventoryUpgradeCost(int level);

}  // namespace vorrald
