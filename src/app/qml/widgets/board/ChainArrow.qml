import QtQuick
import Vorrald

// A step of a move chain: a chevron in a white circle between two tiles, pointing along the chain,
// in the move's colour.
Item {
    id: arrow
    // Filled from the arrow's row: its angle in degrees and its colour.
    required property real angle
    required property color color

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "white"
        opacity: 0.85
    }
    TextIcon {
        anchors.centerIn: parent
        glyph: "\uf054"   // chevron-right
        color: arrow.color
        size: arrow.width * 0.6
        rotation: arrow.angle
    }
}
