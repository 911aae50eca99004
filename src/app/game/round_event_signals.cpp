#include "game/round_event_signals.h"

#include "events/events.h"
#include "model/applied_effect.h"
#include "model/piece.h"
#include "widgets/kind_catalog.h"

namespace vorrald {

namespace {
QString idOf(const PiecePtr& piece) { return piece ? QString::fromStdString(piece->id()) : QString(); }
}  // namespace

void RoundEventSignals::listen(Broadcast<EventPtr>& stream) {
    subscription_ = Subscription::to(stream, [this](const EventPtr& event) {
        // Every handler here completes at once; the task it returns is already done.
        handleEvent(event);
    });
}

Task<void> RoundEventSignals::handleDamagePieceEvent(std::shared_ptr<DamagePieceEvent> event) {
    emit pieceFlashed(idOf(event->target), QStringLiteral("damage"));
    return {};
}

Task<void> RoundEventSignals::handleHealPieceEvent(std::shared_ptr<HealPieceEvent> event) {
    emit pieceFlashed(idOf(event->piece), QStringLiteral("heal"));
    return {};
}

Task<void> RoundEventSignals::handleShieldPieceEvent(std::shared_ptr<ShieldPieceEvent> event) {
    emit pieceFlashed(idOf(event->piece), QStringLiteral("shield"));
    return {};
}

Task<void> RoundEventSignals::handleAddEffectEvent(std::shared_ptr<AddEffectEvent> event) {
    emit pieceEffectRaised(idOf(event->target), KindCatalog::effectView(*event->effectData));
    return {};
}

Task<void> RoundEventSignals::handleIncrementEffectStrengthEvent(std::shared_ptr<IncrementEffectStrengthEvent> event) {
    emit pieceEffectRaised(idOf(event->effect->target()), KindCatalog::effectView(*event->effect->data));
    return {};
}

Task<void> RoundEventSignals::handleGainPawnsEvent(std::shared_ptr<GainPawnsEvent> event) {
    emit pawnsChanged(event->amount);
    return {};
}

Task<void> RoundEventSignals::handleSpendPawnsEvent(std::shared_ptr<SpendPawnsEvent> event) {
    emit pawnsChanged(-event->amount);
    return {};
}

}  // namespace vorrald
