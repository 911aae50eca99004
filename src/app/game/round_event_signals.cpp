/*
 * Translates events of the round into Qt signals, keeping no state but the subscription. `listen`
 * hands the stream's events to the handlers below; each emits one signal and returns an empty
 * task, with nothing to await. Pieces are passed on by id, effects as the catalogue describes
 * them.
 */
#include "game/round_event_signals.h"

#include "events/event_listening.h"
#include "events/events.h"
#include "model/applied_effect.h"
#include "model/piece.h"
#include "catalog/kind_catalog.h"

namespace vorrald {

namespace {
// A null piece gives an empty id, so the signal still goes out but names no piece.
QString idOf(const PiecePtr& piece) { return piece ? QString::fromStdString(piece->id()) : QString(); }
}  // namespace

void RoundEventSignals::listen(Broadcast<EventPtr>& stream, Logger& logger) {
    // The subscription is kept in the member because `stop` ends the listening by resetting it.
    subscription_ = handEventsTo(stream, *this, logger, "RoundEventSignals");
}

Task<void> RoundEventSignals::handleDamagePieceEvent(std::shared_ptr<DamagePieceEvent> event) {
    Q_EMIT pieceFlashed(idOf(event->target), Flash::Damage);
    return {};
}

Task<void> RoundEventSignals::handleHealPieceEvent(std::shared_ptr<HealPieceEvent> event) {
    Q_EMIT pieceFlashed(idOf(event->piece), Flash::Heal);
    return {};
}

Task<void> RoundEventSignals::handleShieldPieceEvent(std::shared_ptr<ShieldPieceEvent> event) {
    Q_EMIT pieceFlashed(idOf(event->piece), Flash::Shield);
    return {};
}

Task<void> RoundEventSignals::handleAddEffectEvent(std::shared_ptr<AddEffectEvent> event) {
    Q_EMIT pieceEffectRaised(idOf(event->target), KindCatalog::effectOf(*event->effectData));
    return {};
}

// Raises the same signal as a newly added effect, so views can't tell the two apart; the new
// strength isn't passed.
Task<void> RoundEventSignals::handleIncrementEffectStrengthEvent(std::shared_ptr<IncrementEffectStrengthEvent> event) {
    Q_EMIT pieceEffectRaised(idOf(event->effect->target()), KindCatalog::effectOf(*event->effect->data));
    return {};
}

Task<void> RoundEventSignals::handleGainPawnsEvent(std::shared_ptr<GainPawnsEvent> event) {
    Q_EMIT pawnsChanged(event->amount);
    return {};
}

Task<void> RoundEventSignals::handleSpendPawnsEvent(std::shared_ptr<SpendPawnsEvent> event) {
    // Negated so that one signal serves both ways: spending 3 pawns arrives as -3.
    Q_EMIT pawnsChanged(-event->amount);
    return {};
}

}  // namespace vorrald
