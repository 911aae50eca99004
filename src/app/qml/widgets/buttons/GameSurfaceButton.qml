import QtQuick
import Vorrald

// A filled button holding any content (given as a component with a `foreground` colour property,
// or a `text`). Disabled: foreground at half opacity, fill tinted toward it. Hovered or selected:
// a thin border; hovered also tints the fill toward blue. Pressed: a thicker border.
GameButton {
    id: button
    // A button with a label is named by it, unless it says otherwise.
    accessibleName: text
    property Component content
    property string text: ""
    property real fontSize: Theme.textSize
    property color color: Theme.ink
    property color backgroundColor: "white"
    property bool square: false
    property real padding: 12
    property real borderRadius: 8
    property bool shadow: false

    readonly property bool lookPressed: isEnabled && pressed
    readonly property bool lookHovered: isEnabled && (hovered || selected)

    implicitWidth: square ? implicitHeight : body.implicitWidth + 2 * padding
    implicitHeight: Math.max(body.implicitHeight + 2 * padding, square ? body.implicitWidth + 2 * padding : 0)

    Rectangle {
        visible: button.shadow
        anchors.fill: fill
        anchors.topMargin: 4
        anchors.bottomMargin: -4
        radius: fill.radius
        color: Theme.alpha(Theme.ink, 0.15)
    }
    Rectangle {
        id: fill
        anchors.fill: parent
        radius: button.borderRadius
        color: !button.isEnabled ? Theme.tint(button.backgroundColor, button.color, 0.12)
             : (button.isEnabled && button.hovered && !button.pressed) ? Theme.tint(button.backgroundColor, Theme.accent, 0.08)
             : button.backgroundColor
        border.color: button.color
        border.width: button.lookPressed ? 3 : button.lookHovered ? 1.5 : 0
        Behavior on border.width { NumberAnimation { duration: 50 } }
        Behavior on color { ColorAnimation { duration: 50 } }
    }
    Item {
        id: body
        anchors.centerIn: parent
        implicitWidth: loader.item ? (loader.item as Item).implicitWidth : label.implicitWidth
        implicitHeight: loader.item ? (loader.item as Item).implicitHeight : label.implicitHeight
        width: Math.min(implicitWidth, button.width - 2 * button.padding)
        height: Math.min(implicitHeight, button.height - 2 * button.padding)
        opacity: button.isEnabled ? 1 : 0.5
        // The content is scaled down to fit.
        scale: implicitWidth > 0 && implicitHeight > 0
               ? Math.min(1, (button.width - 2 * button.padding) / implicitWidth, (button.height - 2 * button.padding) / implicitHeight) : 1

        GameText {
            id: label
            visible: !button.content
            anchors.centerIn: parent
            text: button.text
            color: button.color
            font.pixelSize: button.fontSize
        }
        Loader {
            id: loader
            anchors.centerIn: parent
            sourceComponent: button.content
            onLoaded: if (item.hasOwnProperty("foreground")) item.foreground = Qt.binding(() => button.color)
        }
    }
}
