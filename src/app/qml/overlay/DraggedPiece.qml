import QtQuick
import Vorrald

// The piece being dragged, centred under the pointer: the piece's own view, with its glyph, rank,
// hit points and effects.
PieceWidget {
    objectName: "draggedPiece"
    readonly property point center: GameMediaQueryProvider.windowToRender(dragPosition.value)
    visible: DragDropProvider.isDragging
    width: DragDropProvider.pieceSize
    height: DragDropProvider.pieceSize
    x: center.x - width / 2
    y: center.y - height / 2
    piece: DragDropProvider.piece
    showRank: true
    showEffects: true

    // Every drag position moves the piece; the drag holder itself only tells of a start and an end.
    QtObject {
        id: dragPosition
        property point value: DragDropProvider.globalPosition
    }
    Connections {
        target: DragDropProvider
        function onGlobalOffset(position) { dragPosition.value = position }
    }
}
