/*
 * Turns a round's events into their consequences by attaching further events to them, and leaves
 * the state itself unchanged. A method hands back the event it was given, except that the turn of
 * a dead piece is swapped for a VoidEvent. Larger actions unfold in steps: placing a shop piece
 * posts a BuyPieceEvent, whose own resolution posts the SpendPawnsEvent, and a merge leads through
 * an AddXpEvent to rank-ups. The methods share no members and meet only in the events they create
 * and the state they read, so the order in which events are attached is part of the rules.
 */
#include "rules/game_event_resolver_service.h"

#include "content/piece_data_service.h"
#include "kinds/effect_data.h"
#include "model/rng.h"
#include "rules/enemy_ai_service.h"
#include "rules/enemy_wave_service.h"

namespace vorrald {

namespace {
// Reads one entry of a cost table and gives 0 for a level outside it on either side. With 3
// entries, levels 0 to 2 give their own cost and level 3 gives 0.
template <std::size_t N>
int costAt(const std::array<int, N>& costs, int level) {
    // The lower bound has to be tested before the cast, which would turn a negative level into a
    // huge index.
    return level >= 0 && level < static_cast<int>(N) ? costs[static_cast<std::size_t>(level)] : 0;
}

// Posts what takes the source of a placement out of the shop or the inventory.
void postSourceLeaving(Event& event, const PiecePtr& source) {
    // A source that is in neither place posts nothing, so placing it costs no pawns and empties no
    // slot.
    if (auto fromShop = shopPieceOf(source))
        event.addPostEvent(makeEvent<BuyPieceEvent>(std::move(fromShop)));
    else if (auto fromInventory = inventoryPieceOf(source))
        event.addPostEvent(makeEvent<InventoryRemovePieceEvent>(std::move(fromInventory)));
}

// The board hands out raw pointers while events take shared ones, so this joins the piece's
// existing ownership instead of starting a second one. Null stays null.
PiecePtr shared(BoardPiece* piece) { return piece ? piece->shared_from_this() : nullptr; }
}  // namespace

// The level is the current one, before the upgrade, so level 0 reads the first entry.
int shopUpgradeCost(int level) { return costAt(Shop::upgradeCosts, level); }
int inventoryUpgradeCost(int level) { return costAt(Inventory::upgradeCosts, level); }

namespace {
using namespace game_event_resolver_service;

// Has no data members and only const methods, so one instance can serve several rounds: the state
// and the random stream arrive with each call.
class GameEventResolverService final : public RulesResolver {
public:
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

}  // namespace

const RulesResolver& game_event_resolver_service::rules() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const GameEventResolverService book;
    return book;
}

EventPtr GameEventResolverService::resolveBeginTurnEvent(const std::shared_ptr<BeginTurnEvent>& event, const GameState&,
                                                         Rng&) const {
    event->addPostEvent(makeEvent<TurnEvent>());
    return event;
}

// A piece applies every valid move of its pattern; an enemy with nothing to apply walks instead.
EventPtr GameEventResolverService::resolveExecutePieceTurnEvent(const std::shared_ptr<ExecutePieceTurnEvent>& event,
                                                                const GameState& state, Rng&) const {
    const BoardPiecePtr& piece = event->piece;
    // Replacing the event ends the matter here, so neither effects nor a walk are posted for a
    // dead piece.
    if (!piece->alive) return makeEvent<VoidEvent>();

    // Used when the piece has no list in the state. It is static because `moves` is a reference
    // and needs a list that outlives the lookup, and this way the cached list is not copied
    // either.
    static const std::vector<Move> none;
    const auto cached = state.pieceMoves.find(piece);
    const std::vector<Move>& moves = cached == state.pieceMoves.end() ? none : cached->second;
    const bool isPlayer = piece->isPlayerPiece();

    bool acted = false;
    for (const Move& move : moves) {
        // Blank and invalid moves post no effect and do not count as acting, so an enemy that has
        // only those is still free to walk.
        if (move.targetType != MoveTargetType::valid) continue;
        const EffectData& effect = *move.moveEffect->effect;
        // The effect's allies and enemies are those of the side that moves.
        const AffectedSides sides =
            isPlayer ? AffectedSides{.playerPieces = effect.targetsAllies, .enemyPieces = effect.targetsEnemies}
                     : AffectedSides{.playerPieces = effect.targetsEnemies, .enemyPieces = effect.targetsAllies};
        // For an enemy piece whose effect targets enemies only, `sides` has playerPieces true and
        // enemyPieces false, so the effect can land on a player piece but not on the mover's own
        // side. The event names a tile and not a piece, as the occupant is looked up when it is
        // resolved.
        event->addPostEvent(
            makeEvent<AddEffectAtCoordEvent>(effect, piece, move.coord, move.moveEffect->strength, sides));
        acted = true;
    }
    // A player piece with nothing to apply stays where it is. An enemy stays too when no preferred
    // step comes back.
    if (!acted && !isPlayer) {
        if (const auto step = enemy_ai_service::getPreferredMoveCoord(state.board, moves))
            event->addPostEvent(makeEvent<BoardMovePieceEvent>(piece, *step));
    }
    return event;
}

EventPtr GameEventResolverService::resolveEndTurnEvent(const std::shared_ptr<EndTurnEvent>& event,
                                                       const GameState& state, Rng& draws) const {
    // The wave is drawn while this event is resolved, whereas the shop's draws wait until the
    // RollShopEvent is resolved in its turn. Without a wave the turn still ends with the pawns and
    // the new offer.
    if (auto wave = enemy_wave_service::spawnWave(state.currentTurn(), draws, state.board))
        event->addPostEvent(makeEvent<SpawnEnemyWaveEvent>(std::move(*wave)));
    event->addPostEvent(makeEvent<GainPawnsEvent>(pawnsPerTurn));
    event->addPostEvent(makeEvent<RollShopEvent>());
    return event;
}

EventPtr GameEventResolverService::resolveAddEffectAtCoordEvent(const std::shared_ptr<AddEffectAtCoordEvent>& event,
                                                                const GameState& state, Rng&) const {
    // The tile is read now, not when the move was evaluated, so a piece that has left it since is
    // missed and whoever stands there now is tested.
    BoardPiece* target = state.board.pieceAt(event->coord);
    if (!target) return event;
    // The flags are absolute sides, already worked out from the mover's point of view, so only the
    // target's own side matters here.
    const bool affected = target->isPlayerPiece() ? event->affectsPlayerPieces : event->affectsEnemyPieces;
    if (affected)
        event->addPostEvent(
            makeEvent<AddEffectEvent>(*event->effectData, event->source, shared(target), event->strength));
    return event;
}

EventPtr GameEventResolverService::resolveDamagePieceAtCoordEvent(const std::shared_ptr<DamagePieceAtCoordEvent>& event,
                                                                  const GameState& state, Rng&) const {
    BoardPiece* target = state.board.pieceAt(event->coord);
    // Damage aimed at a tile hurts enemy pieces only; on a player piece or an empty tile the event
    // has no consequence. The null source means that no piece is named as the cause.
    if (target && !target->isPlayerPiece())
        event->addPostEvent(makeEvent<DamagePieceEvent>(nullptr, shared(target), event->amount));
    return event;
}

EventPtr GameEventResolverService::resolveKillPieceEvent(const std::shared_ptr<KillPieceEvent>& event, const GameState&,
                                                         Rng&) const {
    const PiecePtr& victim = event->target;
    // Only an enemy kind carries a bounty, so the death of a player piece pays nothing. The bounty
    // is attached ahead of the removal, both as pre-events of the kill.
    if (const EnemyPieceData* enemy = victim->data->asEnemyKind())
        event->addPreEvent(makeEvent<GainPawnsEvent>(enemy->bounty));
    // The removal has to match the place that holds the piece. The board is tried first, then the
    // inventory, and a piece in neither gets no removal event.
    if (auto onBoard = boardPieceOf(victim))
        event->addPreEvent(makeEvent<BoardRemovePieceEvent>(std::move(onBoard)));
    else if (auto stored = inventoryPieceOf(victim))
        event->addPreEvent(makeEvent<InventoryRemovePieceEvent>(std::move(stored)));
    return event;
}

// Slot 0 always offers a special kind, the other open slots basic kinds, drawn in slot order.
EventPtr GameEventResolverService::resolveRollShopEvent(const std::shared_ptr<RollShopEvent>& event,
                                                        const GameState& state, Rng& draws) const {
    const PieceDataService& catalogue = PieceDataService::instance();
    // Fetched once, since the slots after the first all draw from this list. With 4 open slots,
    // slot 0 draws a special piece and slots 1 to 3 draw from here.
    const std::vector<const PlayerPieceData*> playerKinds = catalogue.playerPieces();
    std::vector<ShopPiecePtr> offer;
    offer.reserve(static_cast<std::size_t>(state.shop.openSlots));
    for (int slot = 0; slot < state.shop.openSlots; ++slot)
        offer.push_back(ShopPiece::create(slot == 0 ? draws.nextShopSpecialPieceData(catalogue.specialPieces)
                                                    : draws.nextShopPlayerPieceData(playerKinds),
                                          slot));
    // The drawing is finished at this point: the event carries a settled offer, and its handler
    // needs no random numbers.
    event->addPreEvent(makeEvent<FillShopEvent>(std::move(offer)));
    return event;
}

EventPtr GameEventResolverService::resolveRerollShopEvent(const std::shared_ptr<RerollShopEvent>& event,
                                                          const GameState&, Rng&) const {
    // The payment is attached ahead of the roll. The roll is an event of its own, so a paid offer
    // is drawn by the same rule as the one at the end of a turn.
    event->addPreEvent(makeEvent<SpendPawnsEvent>(Shop::rerollCost));
    event->addPreEvent(makeEvent<RollShopEvent>());
    return event;
}

EventPtr GameEventResolverService::resolveBuyPieceEvent(const std::shared_ptr<BuyPieceEvent>& event, const GameState&,
                                                        Rng&) const {
    // The piece must be of a player kind, as the result of asPlayerKind() is used directly.
    // Placements from the shop arrive here through postSourceLeaving, so they do not charge pawns
    // themselves.
    event->addPostEvent(makeEvent<SpendPawnsEvent>(event->piece->data->asPlayerKind()->cost));
    return event;
}

EventPtr GameEventResolverService::resolveUpgradeShopEvent(const std::shared_ptr<UpgradeShopEvent>& event,
                                                           const GameState& state, Rng&) const {
    // The price is worked out during resolution, from the level being left. Reading it after the
    // level had risen would charge for the following upgrade instead.
    event->addPostEvent(makeEvent<SpendPawnsEvent>(shopUpgradeCost(state.shop.level)));
    return event;
}

EventPtr GameEventResolverService::resolveUpgradeInventoryEvent(const std::shared_ptr<UpgradeInventoryEvent>& event,
                                                                const GameState& state, Rng&) const {
    // The entry charged is again that of the level being left: going up from level 1 costs the
    // entry at index 1.
    event->addPostEvent(makeEvent<SpendPawnsEvent>(inventoryUpgradeCost(state.inventory.level)));
    return event;
}

EventPtr GameEventResolverService::resolveBoardPlacePieceEvent(const std::shared_ptr<BoardPlacePieceEvent>& event,
                                                               const GameState&, Rng&) const {
    // `piece` is the source that gets used up, while `placedPiece` is what goes on the board. The
    // source's departure is posted before the arrival.
    postSourceLeaving(*event, event->piece);
    event->addPostEvent(makeEvent<BoardAddPieceEvent>(event->placedPiece));
    return event;
}

// A merge passes on the experience of the piece that was moved (a shop piece has none), plus one.
// The new inventory piece that the event creates always starts at 0, so it is the moved piece
// itself that the merge names as its source.
EventPtr GameEventResolverService::resolveInventoryPlacePieceEvent(
    const std::shared_ptr<InventoryPlacePieceEvent>& event, const GameState& state, Rng&) const {
    postSourceLeaving(*event, event->piece);
    // at() throws std::out_of_range for a slot outside the inventory, and for a negative one too,
    // since the cast makes it a very large index.
    const InventoryPiecePtr& occupant = state.inventory.slots.at(static_cast<std::size_t>(event->slot));
    // In a merge the occupant keeps its slot and `placedPiece` goes unused; only an empty slot
    // receives the new piece.
    if (occupant)
        event->addPostEvent(makeEvent<InventoryMergePiecesEvent>(occupant, event->piece));
    else
        event->addPostEvent(makeEvent<InventoryAddPieceEvent>(event->placedPiece));
    return event;
}

EventPtr GameEventResolverService::resolveInventoryMergePiecesEvent(
    const std::shared_ptr<InventoryMergePiecesEvent>& event, const GameState&, Rng&) const {
    // A moved piece with 2 experience passes on 3, which is one rank-up for a target at 0. A piece
    // with none passes on 1.
    event->addPostEvent(makeEvent<AddXpEvent>(event->target, event->source->xp + 1));
    return event;
}

EventPtr GameEventResolverService::resolveAddXpEvent(const std::shared_ptr<AddXpEvent>& event, const GameState&,
                                                     Rng&) const {
    const int total = event->piece->xp + event->amount;
    // From 2 experience and an amount of 3 the total is 5, which makes one rank-up and 5 % 3 = 2
    // points. From 1 and 1 the total is 2, so there is no rank-up and the amount of 1 is posted.
    const int rankUps = total < xpPerRank ? 0 : total / xpPerRank;
    // Below a full rank the piece keeps what it has and gains just the amount. With a rank-up the
    // points are the remainder counted from 0, which relies on the rank-up clearing the old
    // experience, and so on rank-ups being posted first.
    const int points = total < xpPerRank ? event->amount : total % xpPerRank;
    for (int i = 0; i < rankUps; ++i) event->addPostEvent(makeEvent<RankUpEvent>(event->piece));
    for (int i = 0; i < points; ++i) event->addPostEvent(makeEvent<IncrementXpEvent>(event->piece));
    return event;
}

EventPtr GameEventResolverService::resolveRecallPieceEvent(const std::shared_ptr<RecallPieceEvent>& event,
                                                           const GameState& state, Rng&) const {
    event->addPostEvent(makeEvent<BoardRemovePieceEvent>(event->piece));
    // Only open slots are searched, from the lowest up, so the piece takes the first empty one.
    for (int slot = 0; slot < state.inventory.openSlots; ++slot) {
        if (state.inventory.slots[static_cast<std::size_t>(slot)]) continue;
        // The inventory has its own piece type, so a new piece is made from the kind and the slot.
        // Without the break that follows, every empty open slot would receive a copy.
        event->addPostEvent(makeEvent<InventoryAddPieceEvent>(InventoryPiece::create(*event->piece->data, slot)));
        break;
    }
    return event;
}

EventPtr GameEventResolverService::resolveSpawnEnemyWaveEvent(const std::shared_ptr<SpawnEnemyWaveEvent>& event,
                                                              const GameState&, Rng&) const {
    // The pieces already carry their tiles. Going through BoardPlacePieceEvent instead of straight
    // to BoardAddPieceEvent gives them the same placement steps as other pieces.
    for (const BoardPiecePtr& piece : event->pieces)
        event->addPostEvent(makeEvent<BoardPlacePieceEvent>(piece->coord(), piece));
    return event;
}

}  // namespace vorrald
