import QtQuick
import Vorrald

// A rounded label in `color` at 20 %, bordered in `color` while hovered or pressed; its content
// (a component with a `foreground` colour property) is drawn in `color` over a white copy one unit
// right and down. It has no action: it exists for its hover sound and its tooltip.
GameButton {
    id: chip
    isEnabled: true
    property color color: Theme.ink
    property Component content
    property real fontSize: Theme.textSize

    implicitWidth: shadow.implicitWidth + 12
    implicitHeight: shadow.implicitHeight + 4

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: Theme.alpha(chip.color, 0.2)
        border.color: chip.color
        border.width: chip.hovered || chip.pressed ? 1.5 : 0
        Behavior on border.width { NumberAnimation { duration: 100 } }
    }
    ComplexShadow {
        id: shadow
        anchors.centerIn: parent
        content: chip.content
        color: "white"
        foreground: chip.color
    }
}
