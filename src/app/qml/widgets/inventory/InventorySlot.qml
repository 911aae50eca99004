import QtQuick
import Vorrald

// One inventory slot, a drop target for dragged pieces: its frame shows while the dragged piece may
// go here (to be stored, or merged with the piece already here), and tightens while it hovers;
// an empty slot previews the piece faintly. A stored piece can be dragged on like a shop piece.
DropArea {
    id: inventorySlot
    required property RoundInventory inventory
    required property RoundSelection selection
    required property int slot
    required property string pieceId
    required property pieceView piece
    required property string name
    // The piece being dragged may go here.
    required property bool acceptable

    objectName: "inventorySlot-" + slot
    keys: ["piece"]
    Accessible.role: Accessible.Button
    Accessible.name: name

    // The id of the dragged piece held over the slot, when it may go here.
    property string hoveringId: ""

    onEntered: (drag) => {
        const pieceId = drag.source ? drag.source.pieceId : undefined
        const accepted = !!pieceId && inventory.canStore(slot, pieceId)
        drag.accepted = accepted
        hoveringId = accepted ? pieceId : ""
    }
    onExited: hoveringId = ""
    onDropped: (drop) => {
        const pieceId = hoveringId
        hoveringId = ""
        if (pieceId !== "" && inventory.canStore(slot, pieceId)) {
            inventory.store(slot, pieceId)
            drop.accept()
        }
    }

    Rectangle {
        // The diamond behind the slot; at its larger scale its corners still stay inside the frame.
        anchors.centerIn: parent
        width: parent.width * 0.5
        height: width
        rotation: 45
        color: Theme.surface
        border.color: Theme.alpha(Theme.ink, 0.08)
        scale: inventorySlot.hoveringId !== "" ? 1.0 : 1.3
        Behavior on scale { NumberAnimation { duration: 50 } }
    }
    Rectangle {
        // Drawn around the slot, so that even the thick frame leaves a stored piece's hit-point
        // bar clear.
        anchors.fill: parent
        anchors.margins: -border.width
        radius: 8 + border.width
        color: "transparent"
        border.color: inventorySlot.acceptable ? Theme.ink : "transparent"
        border.width: inventorySlot.hoveringId !== "" ? 4 : 2
        Behavior on border.width { NumberAnimation { duration: 50 } }
        Behavior on border.color { ColorAnimation { duration: 50 } }
    }
    BlankLine {
        anchors.centerIn: parent
        opacity: inventorySlot.pieceId === "" && !inventorySlot.acceptable ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 50 } }
    }
    PieceWidget {
        anchors.fill: parent
        visible: inventorySlot.pieceId === "" && inventorySlot.hoveringId !== ""
        opacity: 0.25
        piece: DragDropProvider.piece
        showRank: true
        showEffects: true
    }
    DraggablePiece {
        anchors.fill: parent
        visible: inventorySlot.pieceId !== ""
        piece: inventorySlot.piece
        onSelect: (pieceId) => inventorySlot.selection.select(pieceId)
        onHover: (pieceId) => inventorySlot.selection.hover(pieceId)
        onSound: (press) => press ? inventorySlot.selection.playClick() : inventorySlot.selection.playClickAlt()
    }
}
