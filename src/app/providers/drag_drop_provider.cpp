/*
 * Stores a drag's new state before emitting, so that listeners to either signal read current
 * values.
 */
#include "providers/drag_drop_provider.h"

namespace vorrald {

void DragDropProvider::startDrag(const PieceView& piece, QPointF position) {
    piece_ = piece;
    globalPosition_ = position;
    // An empty piece starts no drag, though both signals still go out.
    isDragging_ = !piece.isEmpty();
    Q_EMIT globalOffset(position);
    Q_EMIT changed();
}

void DragDropProvider::moveDrag(QPointF position) {
    globalPosition_ = position;
    Q_EMIT globalOffset(position);
}

void DragDropProvider::endDrag() {
    piece_ = {};
    globalPosition_ = {};
    isDragging_ = false;
    Q_EMIT globalOffset(globalPosition_);
    Q_EMIT changed();
}

}  // namespace vorrald
