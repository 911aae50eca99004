/*
 * Holds the pawn count for QML to bind to, and notifies only when `sync` brings a different
 * number.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vorrald {

// The player's pawns, the round's currency.
class RoundCurrency : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The pawns come from their round.")
    Q_PROPERTY(int pawns READ pawns NOTIFY pawnsChanged)

public:
    using QObject::QObject;

    int pawns() const { return pawns_; }
    void sync(int pawns) {
        if (pawns == pawns_) return;
        // Stored before the signal, so a binding that reads `pawns` in response gets the new
        // count.
        pawns_ = pawns;
        Q_EMIT pawnsChanged();
    }

Q_SIGNALS:
    void pawnsChanged();

private:
    int pawns_ = 0;
};

}  // namespace vorrald
