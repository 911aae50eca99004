#pragma once

#include <QObject>
#include <QPointF>
#include <QVariant>
#include <QQmlEngine>

namespace vorrald {

// The piece being dragged out of the shop or the inventory. Listeners hear only when a drag starts
// or ends; each move goes to `globalOffset` alone, so that only the overlay redraws per move.
class DragDropProvider : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariant draggedObject READ draggedObject NOTIFY changed)
    Q_PROPERTY(bool isDragging READ isDragging NOTIFY changed)
    Q_PROPERTY(QPointF globalPosition READ globalPosition NOTIFY changed)
    // The side of the dragged piece as drawn, in render units: the board's tile as it shows on a
    // phone (the board reports it), 72 on a desktop.
    Q_PROPERTY(qreal pieceSize MEMBER pieceSize_ NOTIFY pieceSizeChanged)

public:
    explicit DragDropProvider(QObject* parent) : QObject(parent) {}

    QVariant draggedObject() const { return draggedObject_; }
    bool isDragging() const { return isDragging_; }
    // The last position of the drag, in window coordinates.
    QPointF globalPosition() const { return globalPosition_; }

    Q_INVOKABLE void setDraggedObject(const QVariant& piece, QPointF position);
    Q_INVOKABLE void updateDraggedObject(QPointF position);
    Q_INVOKABLE void clearDraggedObject();

Q_SIGNALS:
    void changed();
    // Every new drag position (window coordinates).
    void globalOffset(QPointF position);
    void pieceSizeChanged();

private:
    QVariant draggedObject_;
    bool isDragging_ = false;
    QPointF globalPosition_;
    qreal pieceSize_ = 72;
};

}  // namespace vorrald
