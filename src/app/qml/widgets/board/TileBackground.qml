pragma ComponentBehavior: Bound
import QtQuick
import Vorrald

// A board tile's square: white or light grey inside the board, darker greys on its border ring and
// beyond; its outer corners are rounded where no tile joins them. It grows in from a circle the
// first time its tile becomes visible.
Rectangle {
    id: tile
    property bool light: true
    property bool outer: false
    // Bits: 1 top-left, 2 top-right, 4 bottom-right, 8 bottom-left rounded.
    property int corners: 0

    readonly property color fill: outer ? (light ? "#DCDCDC" : "#E2E2E4") : (light ? "white" : "#EFEFEF")
    readonly property real finalRadius: corners !== 0 ? 14 : 0
    property real grown

    color: fill
    radius: width / 2 + (finalRadius - width / 2) * grown
    scale: grown

    // Square corners cover the rounding where a neighbour joins; a tile rounded at every corner
    // or at none needs none (the latter's radius shrinks to nothing as it grows).
    Repeater {
        model: tile.corners !== 0 && tile.corners !== 15 ? 4 : 0
        Rectangle {
            required property int index
            readonly property bool rounded: (tile.corners & (1 << index)) !== 0
            visible: !rounded
            color: tile.fill
            width: tile.radius
            height: tile.radius
            x: index === 1 || index === 2 ? tile.width - width : 0
            y: index >= 2 ? tile.height - height : 0
        }
    }

    NumberAnimation on grown { from: 0; to: 1; duration: 200; easing.type: Easing.OutCubic; running: true }
}
