import QtQuick
import Vorrald

// A value from 0 to 1 on a rounded track: the part up to the value filled dark, a thumb that
// follows the pointer while pressed (a border while pressed or hovered). Reports every change
// through `moved`; the owner sets `value`.
Item {
    id: slider
    property real value: 0
    property string accessibleName
    signal moved(real value)

    readonly property real thumbWidth: 64
    implicitWidth: 300
    implicitHeight: 32

    function report(x) { slider.moved(GameSliderGeometry.valueAt(x, width)) }

    Accessible.role: Accessible.Slider
    Accessible.name: accessibleName
    Accessible.focusable: true
    Accessible.onIncreaseAction: slider.moved(Math.min(1, slider.value + 0.05))
    Accessible.onDecreaseAction: slider.moved(Math.max(0, slider.value - 0.05))

    GameButtonState {
        id: buttonState
        enabled: true
        control: slider
    }

    Rectangle {
        id: track
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 12
        radius: 6
        color: Theme.alpha(Theme.ink, 0.15)
        Rectangle {
            width: parent.width * slider.value
            height: parent.height
            radius: parent.radius
            color: Theme.ink
        }
    }
    // The thumb's soft shadow keeps it visible on the light track.
    Rectangle {
        x: thumb.x
        y: thumb.y + 2
        width: thumb.width
        height: thumb.height
        radius: thumb.radius
        color: Theme.alpha(Theme.ink, 0.2)
    }
    Rectangle {
        id: thumb
        objectName: "sliderThumb"
        x: GameSliderGeometry.thumbX(slider.value, slider.width)
        width: slider.thumbWidth
        height: 32
        radius: 8
        color: "white"
        border.color: Theme.ink
        border.width: buttonState.pressed ? 4 : buttonState.hovered ? 2 : 0
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: Environment.isDesktop
        cursorShape: Qt.PointingHandCursor
        preventStealing: true
        onPressed: (mouse) => {
            buttonState.tapDown()
            slider.report(mouse.x)
        }
        onPositionChanged: (mouse) => { if (pressed) slider.report(mouse.x) }
        onReleased: buttonState.tapCancel()
        onCanceled: buttonState.tapCancel()
        onEntered: if (Environment.isDesktop) buttonState.setHovered(true)
        onExited: if (Environment.isDesktop) buttonState.setHovered(false)
    }
}
