/*
 * Applies each event to the round: the handlers write the new values into the game state, or into
 * the piece or effect the event carries, and dispatch nothing themselves. Consequences such as a
 * death at 0 hit points or the removal of a worn-out effect are dispatched by FollowUpRules, which
 * relies on the values written here. Sums go through saturating arithmetic so that extreme amounts
 * stop at the limit instead of wrapping. Only the end of a turn waits on the scheduler; the other
 * handlers finish within the call.
 */
#include "rules/game_event_handler_service.h"

#include <algorithm>

#include "model/applied_effect.h"
#include "model/piece_lookups.h"
#include "rules/turn_queue.h"
#include "util/saturating.h"

namespace vorrald {

Task<void> GameEventHandlerService::handleBeginTurnEvent(std::shared_ptr<BeginTurnEvent>, GameState& state) {
    state.isPlanning = false;
    state.kingCanMove = false;
    // The turn index moves on only when the turn ends, so this still reads the entry of the turn
    // now beginning. Adding 2 keeps the size odd or even as it was: 7 becomes 9.
    if (state.currentTurn().expandsBoard) state.board.size += 2;
    return {};
}

Task<void> GameEventHandlerService::handleExecutePieceTurnEvent(std::shared_ptr<ExecutePieceTurnEvent> event,
                                                                GameState& state) {
    // A piece can die before its turn comes up; it is then skipped, and the active piece stays
    // whatever it was.
    if (event->piece->alive) {
        state.activePiece = event->piece;
        event->piece->hasActed = true;
    }
    return {};
}

Task<void> GameEventHandlerService::handleEndTurnEvent(std::shared_ptr<EndTurnEvent>, GameState& state) {
    // The pause comes before any change, so while it lasts the state still shows the old turn with
    // planning closed. If the wait throws, nothing below has been applied.
    co_await scheduler_.sleep(endOfTurnPause);
    state.isPlanning = true;
    state.kingCanMove = true;
    state.activePiece = nullptr;
    // The last entry repeats once reached: with 10 turns the index stops at 9. The size is cast
    // before 1 is subtracted, so an empty list gives -1 and not a huge unsigned number.
    if (state.turnIndex < static_cast<int>(state.turns.size()) - 1) ++state.turnIndex;
    // Shields last only until the end of the turn, for every piece on the board and whatever was
    // left of them.
    for (const auto& piece : state.board.pieces()) {
        piece->shield = 0;
        piece->hasActed = false;
    }
}

Task<void> GameEventHandlerService::handleBoardAddPieceEvent(std::shared_ptr<BoardAddPieceEvent> event,
                                                             GameState& state) {
    // A piece whose tile is already taken is dropped without an error. Board and queue are changed
    // together, so it never gets a turn without standing on the board.
    if (!state.board.isOccupied(event->piece->coord())) {
        state.board.addPiece(event->piece);
        enqueue(state.queue, event->piece);
    }
    return {};
}

Task<void> GameEventHandlerService::handleBoardRemovePieceEvent(std::shared_ptr<BoardRemovePieceEvent> event,
                                                                GameState& state) {
    const BoardPiecePtr& piece = event->piece;
    // The flag makes removal happen once: a second event for the same piece finds it dead and
    // changes nothing, so it is not retired twice.
    if (piece->alive) {
        state.board.removePiece(*piece);
        std::erase(state.queue, piece);
        piece->alive = false;
        state.retire(piece);
    }
    return {};
}

Task<void> GameEventHandlerService::handleBoardMovePieceEvent(std::shared_ptr<BoardMovePieceEvent> event,
                                                              GameState& state) {
    BoardPiece& piece = *event->piece;
    if (piece.alive) {
        state.board.movePiece(piece, event->coord);
        // The board's centre follows the King, and wave placement and enemy movement measure from
        // it. Moving also uses up his move until the end of a turn allows it again.
        if (isKing(piece)) {
            state.kingCanMove = false;
            state.board.center = event->coord;
        }
    }
    return {};
}

Task<void> GameEventHandlerService::handleChangePieceSpeedEvent(std::shared_ptr<ChangePieceSpeedEvent> event,
                                                                GameState& state) {
    changeSpeed(state.queue, *event->piece, event->amount);
    return {};
}

Task<void> GameEventHandlerService::handleDamagePieceEvent(std::shared_ptr<DamagePieceEvent> event, GameState&) {
    Piece& target = *event->target;
    // The shield takes damage first and hit points take the rest, never going below 0. With 5
    // damage, 3 shield and 4 hit points, 3 are absorbed, the shield drops to 0 and 2 hit points
    // remain.
    const int absorbed = std::min(event->amount, target.shield);
    target.shield = saturatingSubtract(target.shield, absorbed);
    target.hp = std::max(0, saturatingSubtract(target.hp, saturatingSubtract(event->amount, absorbed)));
    return {};
}

Task<void> GameEventHandlerService::handleHealPieceEvent(std::shared_ptr<HealPieceEvent> event, GameState&) {
    Piece& piece = *event->piece;
    // Healing stops at the maximum: 8 of 10 healed by 5 gives 10. The saturating sum matters
    // because a wrapped, negative one would pass the minimum.
    piece.hp = std::min(piece.maxHp, saturatingAdd(piece.hp, event->amount));
    return {};
}

Task<void> GameEventHandlerService::handleShieldPieceEvent(std::shared_ptr<ShieldPieceEvent> event, GameState&) {
    // Shield adds up within a turn and, unlike healing, is not capped by the piece's maximum hit
    // points.
    event->piece->shield = saturatingAdd(event->piece->shield, event->amount);
    return {};
}

Task<void> GameEventHandlerService::handleAddEffectEvent(std::shared_ptr<AddEffectEvent> event, GameState&) {
    Piece& target = *event->target;
    const auto added = AppliedEffect::create(*event->effectData, event->source, event->target, event->strength);
    // A second effect of the same kind is merged into the one already there instead of being
    // listed beside it. The existing object stays in place, so pointers held to it remain valid.
    if (const auto existing = firstEffectOfKind(target.effects, *event->effectData))
        existing->mergeWith(*added);
    else
        target.effects.push_back(added);
    return {};
}

Task<void> GameEventHandlerService::handleRemoveEffectEvent(std::shared_ptr<RemoveEffectEvent> event, GameState&) {
    // The effect may no longer have a target, and then there is nothing to remove.
    if (const PiecePtr target = event->effect->target()) {
        auto& effects = target->effects;
        const auto found = std::find_if(effects.begin(), effects.end(), [&](const AppliedEffectPtr& effect) {
            // Matching is by kind and not by object, so the event also works with another instance
            // of the same kind; if none is found, nothing happens.
            return effect->data->sameKind(*event->effect->data);
        });
        if (found != effects.end()) effects.erase(found);
    }
    return {};
}

Task<void> GameEventHandlerService::handleIncrementEffectStrengthEvent(
    std::shared_ptr<IncrementEffectStrengthEvent> event, GameState&) {
    event->effect->strength = saturatingAdd(event->effect->strength, 1);
    return {};
}

Task<void> GameEventHandlerService::handleDecrementEffectStrengthEvent(
    std::shared_ptr<DecrementEffectStrengthEvent> event, GameState&) {
    // Strength 1 becomes 0 and the effect stays on the piece here; FollowUpRules sees the 0 and
    // dispatches its removal.
    event->effect->strength = std::max(0, saturatingSubtract(event->effect->strength, 1));
    return {};
}

Task<void> GameEventHandlerService::handleIncrementXpEvent(std::shared_ptr<IncrementXpEvent> event, GameState&) {
    event->piece->xp += 1;
    return {};
}

Task<void> GameEventHandlerService::handleRankUpEvent(std::shared_ptr<RankUpEvent> event, GameState&) {
    Piece& piece = *event->piece;
    // Enemies and kinds without a promotion keep both their kind and their experience. Otherwise
    // only those two fields change here; current and maximum hit points are not touched.
    if (const PlayerPieceData* kind = piece.data->asPlayerKind(); kind && kind->promotion) {
        piece.data = kind->promotion;
        piece.xp = 0;
    }
    return {};
}

Task<void> GameEventHandlerService::handleGainPawnsEvent(std::shared_ptr<GainPawnsEvent> event, GameState& state) {
    state.pawns = saturatingAdd(state.pawns, event->amount);
    return {};
}

Task<void> GameEventHandlerService::handleSpendPawnsEvent(std::shared_ptr<SpendPawnsEvent> event, GameState& state) {
    state.pawns = saturatingSubtract(state.pawns, event->amount);
    return {};
}

Task<void> GameEventHandlerService::handleBuyPieceEvent(std::shared_ptr<BuyPieceEvent> event, GameState& state) {
    // The slot is emptied rather than erased, so the other pieces keep their slot numbers. A slot
    // out of range, negative included, throws from the checked access.
    state.shop.slots.at(static_cast<std::size_t>(event->piece->slot)) = nullptr;
    return {};
}

Task<void> GameEventHandlerService::handleFillShopEvent(std::shared_ptr<FillShopEvent> event, GameState& state) {
    state.shop.fill(event->pieces);
    return {};
}

Task<void> GameEventHandlerService::handleUpgradeShopEvent(std::shared_ptr<UpgradeShopEvent>, GameState& state) {
    state.shop.upgrade();
    return {};
}

Task<void> GameEventHandlerService::handleUpgradeInventoryEvent(std::shared_ptr<UpgradeInventoryEvent>,
                                                                GameState& state) {
    state.inventory.upgrade();
    return {};
}

Task<void> GameEventHandlerService::handleInventoryAddPieceEvent(std::shared_ptr<InventoryAddPieceEvent> event,
                                                                 GameState& state) {
    // The piece must already carry its new slot number; whatever the slot held before is
    // overwritten.
    state.inventory.slots.at(static_cast<std::size_t>(event->piece->slot)) = event->piece;
    return {};
}

Task<void> GameEventHandlerService::handleInventoryRemovePieceEvent(std::shared_ptr<InventoryRemovePieceEvent> event,
                                                                    GameState& state) {
    // The slot is cleared by the piece's current number, without checking what it holds, so this
    // must run before the piece is given another slot.
    state.inventory.slots.at(static_cast<std::size_t>(event->piece->slot)) = nullptr;
    return {};
}

}  // namespace vorrald
