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

    property var acceptedPiece: null

    onEntered: (drag) => {
        const piece = drag.source ? drag.source.piece : null
        if (!piece) { drag.accepted = false; return }
        board.previewFrom(coordX, coordY)
        const accepted = board.canPlace(coordX, coordY, piece.id)
        drag.accepted = accepted
        acceptedPiece = accepted ? piece : null
    }
    onExited: {
        acceptedPiece = null
        board.endPreview()
    }
    onDropped: (drop) => {
        const piece = acceptedPiece
        acceptedPiece = null
        board.endPreview()
        if (piece) {
            board.place(coordX, coordY, piece.id)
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
        scale: target.acceptedPiece ? 1.08 : 1
        Behavior on scale { NumberAnimation { duration: 50 } }
    }
    PieceWidget {
        anchors.fill: parent
        anchors.margins: 4
        visible: target.acceptedPiece !== null
        opacity: 0.5
        piece: target.acceptedPiece
        showRank: true
        showEffects: true
    }
}
