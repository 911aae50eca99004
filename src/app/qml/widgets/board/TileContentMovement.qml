import QtQuick
import Vorrald

// A free tile the King may move to this planning phase: a gold box that grows a little and shows
// the movement icon while hovered. Tapping it moves the King there.
GameButton {
    id: target
    isEnabled: true

    Rectangle {
        anchors.fill: parent
        anchors.margins: 3
        radius: 6
        color: Theme.alpha(Theme.tileGold, 0.25)
        border.color: Theme.tileGold
        border.width: 2
        scale: target.hovered ? 1.08 : 1
        Behavior on scale { NumberAnimation { duration: 50 } }
    }
    AnimatedTopple {
        anchors.centerIn: parent
        width: icon.implicitWidth
        height: icon.implicitHeight
        topple: target.hovered ? 2 : 0
        duration: 100
        TextIcon {
            id: icon
            glyph: "\uf0b2"   // arrows-up-down-left-right
            color: Theme.tileGold
            size: 30
            opacity: target.hovered ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 50 } }
        }
    }
}
