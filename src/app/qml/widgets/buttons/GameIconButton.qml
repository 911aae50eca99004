import QtQuick
import Vorrald

// An icon in a circle: ink when enabled, half opacity when disabled. Hovered, the icon topples to
// +1; selected, the circle fills with ink at 20 %; pressed, both the fill and a topple to -1.
GameButton {
    id: button
    property string glyph
    property int set: KindCatalog.Solid
    property real size: 36
    // The glyph shown while hovered, when it differs (the exit door opens).
    property string hoverGlyph: glyph

    implicitWidth: size * 1.8
    implicitHeight: size * 1.8

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: (button.isEnabled && (button.pressed || button.selected)) ? Theme.alpha(Theme.ink, 0.2) : "transparent"
        Behavior on color { ColorAnimation { duration: 50 } }
    }
    AnimatedTopple {
        anchors.centerIn: parent
        width: icon.implicitWidth
        height: icon.implicitHeight
        topple: !button.isEnabled ? 0 : button.pressed ? -1 : button.hovered ? 1 : 0
        TextIcon {
            id: icon
            glyph: button.isEnabled && button.hovered ? button.hoverGlyph : button.glyph
            set: button.set
            size: button.size
            opacity: button.isEnabled ? 1 : 0.5
        }
    }
}
