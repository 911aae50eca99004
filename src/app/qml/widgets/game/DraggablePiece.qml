import QtQuick
import Vorrald

// A shop or inventory piece that can be tapped, hovered and dragged: the drag starts as soon as
// the pointer moves, carries the piece's id, and tells the drag holder the piece and where it is so
// that the root overlay draws the piece under the pointer. Drop targets read `pieceId` from the
// drag's source.
Item {
    id: draggable
    property pieceView piece
    property bool selected: false
    property bool reacts: true
    // A tap shows the piece pressed for 50 ms at least, so that a quick one is seen.
    readonly property bool pressed: pointer.pressed || tapFlash.running
    readonly property bool hovered: pointer.containsMouse
    readonly property bool dragging: pointer.drag.active
    // Whether the current press has become a drag (then its release is no tap).
    property bool dragged: false

    onDraggingChanged: {
        if (!dragging) return
        dragged = true
        DragDropProvider.startDrag(piece, mapToItem(null, 0, 0))
        select(piece.id)
    }

    // The piece of that id is tapped or dragged ("": let go), or the pointer is over it ("": left).
    signal select(string pieceId)
    signal hover(string pieceId)
    // A sound for a press or a hover (the slot's owner plays it).
    signal sound(bool press)

    PieceWidget {
        anchors.fill: parent
        piece: draggable.piece
        selected: draggable.selected
        pressed: draggable.pressed
        hovered: draggable.hovered
        showRank: true
        showEffects: true
        // The piece stays in its slot, half transparent, while it is dragged.
        opacity: draggable.dragging ? 0.5 : 1
    }

    Timer {
        id: tapFlash
        interval: 50
    }

    Item {
        id: proxy
        width: 1
        height: 1
        readonly property string pieceId: draggable.piece.id
        Drag.keys: ["piece"]
        Drag.active: pointer.drag.active
        Drag.hotSpot: Qt.point(0, 0)
    }

    MouseArea {
        id: pointer
        objectName: "pointer"
        anchors.fill: parent
        enabled: draggable.reacts && draggable.piece.id !== ""
        hoverEnabled: Environment.isDesktop
        cursorShape: Qt.PointingHandCursor
        drag.target: proxy
        drag.threshold: 0
        // Moved from the press, so that the drop lands under the pointer (a smoothed drag would
        // lose the first move's distance).
        drag.smoothed: false
        onPressed: (mouse) => {
            proxy.x = mouse.x
            proxy.y = mouse.y
            draggable.dragged = false
            draggable.sound(true)
        }
        onEntered: {
            if (!Environment.isDesktop) return
            draggable.hover(draggable.piece.id)
            draggable.sound(false)
        }
        onExited: if (Environment.isDesktop) draggable.hover("")
        onClicked: {
            if (draggable.dragged) return
            tapFlash.restart()
            draggable.select(draggable.piece.id)
        }
        onPositionChanged: (mouse) => {
            if (drag.active) DragDropProvider.moveDrag(mapToItem(null, mouse.x, mouse.y))
        }
        onReleased: {
            if (!drag.active) return
            proxy.Drag.drop()
            DragDropProvider.endDrag()
            draggable.select("")
        }
        onCanceled: {
            if (!proxy.Drag.active) return
            proxy.Drag.cancel()
            DragDropProvider.endDrag()
            draggable.select("")
        }
    }
}
