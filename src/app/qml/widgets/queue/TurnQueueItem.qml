import QtQuick
import Vorrald

// One board piece in the queue: a small upright box of its picture (half transparent for a static
// piece), tinted blue when focused and bordered when selected (thicker while pressed). A tap
// selects or deselects its piece; hovering focuses it, which shows its moves on the board.
GameButton {
    id: item
    required property RoundSelection selection
    required property string pieceId
    property pieceView piece
    property bool isStatic: false

    isEnabled: true
    implicitWidth: Environment.isDesktop ? 44 : 40
    implicitHeight: Environment.isDesktop ? 60 : 54
    action: () => selection.select(pieceId)
    onHover: (entered) => selection.hover(entered ? pieceId : "")

    // It enters from below once; the queue keeps an item as long as its piece stays in it.
    AnimatedEntry {
        anchors.fill: parent
        Rectangle {
            anchors.fill: parent
            radius: 6
            color: item.focused ? Theme.alpha(Theme.accent, 0.2) : "transparent"
            border.color: Theme.ink
            border.width: item.pressed ? 3 : item.selected ? 1.5 : 0
            Behavior on color { ColorAnimation { duration: 50 } }
            Behavior on border.width { NumberAnimation { duration: 50 } }
        }
        PieceWidget {
            anchors.fill: parent
            anchors.margins: 3
            piece: item.piece
            selected: item.selected
            pressed: item.pressed
            hovered: item.focused
            showRank: false
            showEffects: false
            opacity: item.isStatic ? 0.5 : 1
        }
    }
}
