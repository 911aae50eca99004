import QtQuick
import Vorrald

// A tile where the dragged piece may be placed: a blue-grey box that grows a little and shows the
// piece at half opacity while an accepted piece is held over it. Dropping it there places it.
DropArea {
    id: target
    required property RoundBoard board
    required property int coordX
    required property int coordY
    keys: ["piece"]

    // The id of the dragged piece held over the tile, when it may be placed here.
    property string acceptedId: ""

    onEntered: (drag) => {
        const pieceId = drag.source ? drag.source.pieceId : undefined
        if (!pieceId) { drag.accepted = false; return }
        board.previewFrom(coordX, coordY)
        const accepted = board.canPlace(coordX, coordY, pieceId)
        drag.accepted = accepted
        acceptedId = accepted ? pieceId : ""
    }
    onExited: {
        acceptedId = ""
        board.endPreview()
    }
    onDropped: (drop) => {
        const pieceId = acceptedId
        acceptedId = ""
        board.endPreview()
        if (pieceId !== "") {
            board.place(coordX, coordY, pieceId)
            drop.accept()
        }
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: 3
        radius: 6
        color: "#405A7FA0"   // the Spawn colour at 25 %
        border.color: "#5A7FA0"
        border.width: 2
        scale: target.acceptedId !== "" ? 1.08 : 1
        Behavior on scale { NumberAnimation { duration: 50 } }
    }
    PieceWidget {
        anchors.fill: parent
        anchors.margins: 4
        visible: target.acceptedId !== ""
        opacity: 0.5
        piece: DragDropProvider.piece
        showRank: true
        showEffects: true
    }
}
