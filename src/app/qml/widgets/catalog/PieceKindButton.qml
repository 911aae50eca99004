import QtQuick
import Vorrald

// A kind of the catalog: its picture on a white square, selected while its details are shown.
GameSurfaceButton {
    id: button
    property string kindName
    property bool isSelected: false
    signal chosen(string kindName)

    readonly property pieceKind kind: KindCatalog.pieceKind(kindName)

    objectName: "catalogKind-" + kindName
    square: true
    padding: 10
    backgroundColor: "white"
    color: kind.valid ? kind.color : Theme.ink
    selected: isSelected
    accessibleName: kindName
    action: function() { button.chosen(button.kindName) }
    content: Component {
        PieceGraphic {
            property color foreground
            readonly property pieceKind kind: button.kind
            implicitWidth: Environment.isDesktop ? 44 : 40
            implicitHeight: implicitWidth
            color: kind.color
            icon: kind.icon
            badge: kind.badge
        }
    }
}
