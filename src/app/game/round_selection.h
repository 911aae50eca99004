#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace vorrald {

class GameFocusProvider;
class PieceViews;

// The piece the player selected (or, during a turn, the acting piece), as the detail panel and the
// cursor show it.
class RoundSelection : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The selection comes from its round.")
    // The piece's view and its kind's, or nothing when no piece is selected.
    Q_PROPERTY(QVariant piece READ piece NOTIFY changed)
    Q_PROPERTY(QString pieceId READ pieceId NOTIFY changed)
    Q_PROPERTY(QVariant kind READ kind NOTIFY changed)

public:
    using QObject::QObject;

    void sync(const GameFocusProvider& focus, PieceViews& views);

    QVariant piece() const { return piece_; }
    QString pieceId() const { return pieceId_; }
    QVariant kind() const { return kind_; }

Q_SIGNALS:
    void changed();

private:
    QVariant piece_;
    QString pieceId_;
    QVariant kind_;
    const void* kindOf_ = nullptr;
};

}  // namespace vorrald
