import QtQuick
import Vorrald

// The selected piece's detail in a surface, entering afresh for every new selection.
Item {
    id: panel
    required property RoundSelection selection
    property bool shown: false
    property point alignment: Qt.point(1, -1)

    implicitHeight: loader.item ? (loader.item as Item).implicitHeight : 0
    height: implicitHeight

    // Keyed by the selected piece.
    property string shownId: ""
    readonly property string wantedId: shown ? selection.pieceId : ""
    onWantedIdChanged: { loader.active = false; shownId = wantedId; loader.active = wantedId !== "" }

    Loader {
        id: loader
        width: parent.width
        active: false
        sourceComponent: AnimatedEntry {
            alignment: panel.alignment
            width: loader.width
            Surface {
                width: loader.width
                PieceDetail {
                    objectName: "pieceDetail"
                    width: parent.width
                    kind: panel.selection.kind
                    piece: panel.selection.piece
                    showDescription: false
                }
            }
        }
    }
}
