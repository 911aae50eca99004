#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include "game/piece_view.h"
#include "model/piece.h"

namespace vorrald {

class GameFocusProvider;
class PieceViews;
class RoundPlay;

// The piece the player selected (or, during a turn, the acting piece), as the detail panel and the
// cursor show it, and the gestures that pick a piece: a tap selects it (or lets it go), the pointer
// over it focuses it, with their sounds.
class RoundSelection : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The selection comes from its round.")
    // The piece's view and its kind's (empty and invalid when no piece is selected).
    Q_PROPERTY(vorrald::PieceView piece READ piece NOTIFY changed)
    Q_PROPERTY(QString pieceId READ pieceId NOTIFY changed)
    Q_PROPERTY(vorrald::PieceKind kind READ kind NOTIFY changed)

public:
    using QObject::QObject;

    void setPlay(RoundPlay& play) { play_ = &play; }
    void sync(const GameFocusProvider& focus, PieceViews& views);

    // Selects the piece of that id, or lets it go when it is the one selected; an unknown id ("")
    // lets the selection go.
    Q_INVOKABLE void select(const QString& pieceId);
    // The pointer is over the piece of that id ("": over none).
    Q_INVOKABLE void hover(const QString& pieceId);
    // A press on a piece, or on the board where no tile answers.
    Q_INVOKABLE void playClick();
    // The pointer entering a shop or inventory piece.
    Q_INVOKABLE void playClickAlt();
    // Selects `piece`, or lets it go when it is the one selected (or null).
    void toggle(const PiecePtr& piece);

    PieceView piece() const { return piece_; }
    QString pieceId() const { return pieceId_; }
    PieceKind kind() const { return kind_; }

Q_SIGNALS:
    void changed();

private:
    RoundPlay* play_ = nullptr;
    // What the player picked on screen; the focus holder follows the acting piece over it.
    PiecePtr picked_;
    PiecePtr hovered_;
    PieceView piece_;
    QString pieceId_;
    PieceKind kind_;
    const void* kindOf_ = nullptr;
};

}  // namespace vorrald
