import QtQuick
import Vorrald

// A text-only button: ink at 75 %, full ink and a fifth larger when hovered or selected, a tenth
// larger when pressed, a quarter ink when disabled.
GameButton {
    id: button
    // A button with a label is named by it, unless it says otherwise.
    accessibleName: text
    property string text
    property real fontSize: 36

    implicitWidth: label.implicitWidth * 1.2
    implicitHeight: label.implicitHeight * 1.1

    GameText {
        id: label
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        transformOrigin: Item.Left
        text: button.text
        font.pixelSize: button.fontSize
        font.weight: Font.Bold
        opacity: !button.isEnabled ? 0.25 : (button.pressed || button.hovered || button.selected) ? 1 : 0.75
        scale: !button.isEnabled ? 1 : button.pressed ? 1.1 : (button.hovered || button.selected) ? 1.2 : 1
        Behavior on scale { NumberAnimation { duration: 25 } }
        Behavior on opacity { NumberAnimation { duration: 25 } }
    }
}
