#include "providers/drag_drop_provider.h"


namespace vorrald {

void DragDropProvider::setDraggedObject(const QVariant& piece, QPointF position) {
    draggedObject_ = piece;
    globalPosition_ = position;
    isDragging_ = true;
    Q_EMIT globalOffset(position);
    Q_EMIT changed();
}

void DragDropProvider::updateDraggedObject(QPointF position) {
    globalPosition_ = position;
    Q_EMIT globalOffset(position);
}

void DragDropProvider::clearDraggedObject() {
    draggedObject_ = {};
    globalPosition_ = {};
    isDragging_ = false;
    Q_EMIT globalOffset(globalPosition_);
    Q_EMIT changed();
}

}  // namespace vorrald
