#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "catalog/kind_catalog.h"
#include "events/event_handler.h"
#include "util/listeners.h"
#include "util/logger.h"
#include "util/subscription.h"

namespace vorrald {

// The round's event stream as signals for the views: flashes and effect floats on board tiles,
// gains and spendings of pawns. Views hear what happened instead of guessing it from states.
class RoundEventSignals : public QObject, private EventHandler<> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A round's signals come from its round.")

public:
    // How a piece's tile flashes (`RoundEventSignals.Damage`, ...).
    enum class Flash { Damage, Heal, Shield };
    Q_ENUM(Flash)

    explicit RoundEventSignals(QObject* parent = nullptr) : QObject(parent) {}
    // Listens to `stream` until `stop` or destruction; a handler's failure goes to `logger`.
    void listen(Broadcast<EventPtr>& stream, Logger& logger);
    void stop() { subscription_.reset(); }

Q_SIGNALS:
    void pieceFlashed(const QString& pieceId, vorrald::RoundEventSignals::Flash kind);
    // An effect added to a piece or strengthened on it: the effect as the catalogue gives it.
    void pieceEffectRaised(const QString& pieceId, const vorrald::EffectKind& effect);
    // Pawns gained (positive) or spent (negative).
    void pawnsChanged(int amount);

protected:
    Task<void> handleDamagePieceEvent(std::shared_ptr<DamagePieceEvent> event) override;
    Task<void> handleHealPieceEvent(std::shared_ptr<HealPieceEvent> event) override;
    Task<void> handleShieldPieceEvent(std::shared_ptr<ShieldPieceEvent> event) override;
    Task<void> handleAddEffectEvent(std::shared_ptr<AddEffectEvent> event) override;
    Task<void> handleIncrementEffectStrengthEvent(std::shared_ptr<IncrementEffectStrengthEvent> event) override;
    Task<void> handleGainPawnsEvent(std::shared_ptr<GainPawnsEvent> event) override;
    Task<void> handleSpendPawnsEvent(std::shared_ptr<SpendPawnsEvent> event) override;

private:
    Subscription subscription_;
};

}  // namespace vorrald
