pragma ComponentBehavior: Bound
import QtQuick
import Vorrald

// A board tile's square: white or light grey inside the board, darker greys on its border ring and
// beyond; its outer corners are rounded where no tile joins them. It grows in from a circle the
// first time its tile becomes visible.
Item {
    id: tile
    property bool light: true
    property bool outer: false
    // Bits: 1 top-left, 2 top-right, 4 bottom-right, 8 bottom-left rounded.
    property int corners: 0

    readonly property color fill: outer ? (light ? "#DCDCDC" : "#E2E2E4") : (light ? "white" : "#EFEFEF")
    readonly property real finalRadius: corners !== 0 ? 14 : 0
    property real grown

    Rectangle {
        id: body
        anchors.fill: parent
        color: tile.fill
        radius: tile.width / 2 + (tile.finalRadius - tile.width / 2) * tile.grown
        scale: tile.grown
        // Square corners cover the rounding where a neighbour joins.
        Repeater {
            model: body.radius > 0 && tile.corners !== 15 ? 4 : 0
            Rectangle {
                required property int index
                readonly property bool rounded: (tile.corners & (1 << index)) !== 0
                visible: !rounded
                color: tile.fill
                width: body.radius
                height: body.radius
                x: index === 1 || index === 2 ? body.width - width : 0
                y: index >= 2 ? body.height - height : 0
            }
        }
    }

    NumberAnimation on grown { from: 0; to: 1; duration: 200; easing.type: Easing.OutCubic; running: true }
}
