/*
 * Steers a headless round through a recorded log by counting handled events rather than time. For
 * each action the virtual clock is stepped until the round's count reaches the one stored with the
 * action, which is then passed to the round's game provider. A count that cannot be met, or an
 * action the game refuses, ends the replay with a ReplayError that names the action.
 */
#include "round/round_replay.h"

#include <string>

namespace vorrald {

namespace {

PiecePtr pieceAt(const GameState& state, PieceSource source) {
    // A negative slot becomes a huge index here, so the one bounds check covers it too and the
    // result is null.
    const auto slot = static_cast<std::size_t>(source.slot);
    if (source.place == PieceSource::Place::shop)
        return slot < state.shop.slots.size() ? state.shop.slots[slot] : nullptr;
    return slot < state.inventory.slots.size() ? state.inventory.slots[slot] : nullptr;
}

// Pieces are looked up by slot at the moment of the action, so each action depends on all earlier
// ones having been applied.
void take(HeadlessRound& round, const RoundAction& action) {
    GameProvider& game = round.game();
    using Kind = RoundAction::Kind;
    switch (action.kind) {
        case Kind::beginTurn: game.beginTurn(); break;
        case Kind::placePiece: game.placePiece(action.coord, pieceAt(game.state(), action.piece)); break;
        case Kind::addPieceToInventory:
            game.addPieceToInventory(action.slot, pieceAt(game.state(), action.piece));
            break;
        case Kind::upgradeShop: game.upgradeShop(); break;
        case Kind::upgradeInventory: game.upgradeInventory(); break;
        case Kind::rerollShop: game.rerollShop(); break;
        case Kind::moveKing: game.moveKing(action.coord); break;
        case Kind::abandon: game.abandon(); break;
    }
}

}  // namespace

void replayRound(HeadlessRound& round, const ActionLog& log) {
    round.start(log.seed);
    VirtualScheduler& clock = round.world().scheduler;
    for (std::size_t i = 0; i < log.actions.size(); ++i) {
        const RoundAction& action = log.actions[i];
        // One step may handle several events, so the count can overshoot as well as fall short.
        // For an action at event 12, stopping at 11 reports "ends at event 11" and landing on 13
        // reports "is past it at event 13".
        while (round.eventsHandled() < action.atEvent && clock.runNext()) {
        }
        const std::string which = "action " + std::to_string(i + 1);
        if (round.eventsHandled() != action.atEvent)
            throw ReplayError(which + " comes at event " + std::to_string(action.atEvent) + ", but the round " +
                              (round.eventsHandled() < action.atEvent ? "ends at event " : "is past it at event ") +
                              std::to_string(round.eventsHandled()));
        try {
            take(round, action);
        } catch (const std::logic_error& refused) {
            throw ReplayError(which + " is not allowed at event " + std::to_string(action.atEvent) + ": " +
                              refused.what());
        }
    }
    round.settle();
}

}  // namespace vorrald
