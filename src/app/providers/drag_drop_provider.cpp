#include "providers/drag_drop_provider.h"

#include "app_root.h"

namespace vorrald {

DragDropProvider* DragDropProvider::create(QQmlEngine*, QJSEngine*) { return AppRoot::singleton(&AppRoot::dragDrop); }

void DragDropProvider::setDraggedObject(const QVariant& piece, QPointF position) {
    draggedObject_ = piece;
    globalPosition_ = position;
    isDragging_ = true;
    emit globalOffset(position);
    emit changed();
}

void DragDropProvider::updateDraggedObject(QPointF position) {
    globalPosition_ = position;
    emit globalOffset(position);
}

void DragDropProvider::clearDraggedObject() {
    draggedObject_ = {};
    globalPosition_ = {};
    isDragging_ = false;
    emit globalOffset(globalPosition_);
    emit changed();
}

}  // namespace vorrald
