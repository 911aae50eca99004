#pragma once

#include <QObject>
#include <QPointF>
#include <QQmlEngine>
#include <QString>

#include "game/piece_view.h"

namespace vorrald {

// The piece being dragged out of the shop or the inventory: its id, which drop targets hand to the
// round, and its view, which the overlay draws under the pointer. Listeners hear only when a drag
// starts or ends; each move goes to `globalOffset` alone, so that only the overlay redraws per move.
class DragDropProvider : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString pieceId READ pieceId NOTIFY changed)
    Q_PROPERTY(vorrald::PieceView piece READ piece NOTIFY changed)
    Q_PROPERTY(bool isDragging READ isDragging NOTIFY changed)
    Q_PROPERTY(QPointF globalPosition READ globalPosition NOTIFY changed)
    // The side of the dragged piece as drawn, in render units: the board's tile as it shows on a
    // phone (the board reports it), 72 on a desktop.
    Q_PROPERTY(qreal pieceSize MEMBER pieceSize_ NOTIFY pieceSizeChanged)

public:
    explicit DragDropProvider(QObject* parent) : QObject(parent) {}

    QString pieceId() const { return piece_.id(); }
    PieceView piece() const { return piece_; }
    bool isDragging() const { return isDragging_; }
    // The last position of the drag, in window coordinates.
    QPointF globalPosition() const { return globalPosition_; }

    Q_INVOKABLE void startDrag(const vorrald::PieceView& piece, QPointF position);
    Q_INVOKABLE void moveDrag(QPointF position);
    Q_INVOKABLE void endDrag();

Q_SIGNALS:
    void changed();
    // Every new drag position (window coordinates).
    void globalOffset(QPointF position);
    void pieceSizeChanged();

private:
    PieceView piece_;
    bool isDragging_ = false;
    QPointF globalPosition_;
    qreal pieceSize_ = 72;
};

}  // namespace vorrald
