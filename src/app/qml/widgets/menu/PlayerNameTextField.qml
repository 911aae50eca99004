import QtQuick
import QtQuick.Controls.Basic
import Vorrald

// The player's name: one line of large centred text on a white rounded fill, focused when shown,
// "Player" as a hint while empty, at most 24 characters (longer input, pasted too, is cut), with a
// dark border while focused. Copy, cut, paste and select-all work as in any text field.
TextField {
    id: field
    maximumLength: PlayerSaveProvider.maxNameLength
    placeholderText: "Player"
    Accessible.name: "Player name"
    placeholderTextColor: Theme.muted
    horizontalAlignment: TextInput.AlignHCenter
    color: Theme.ink
    font.family: Theme.fontFamily
    font.pixelSize: 40
    font.weight: Font.DemiBold
    selectByMouse: true
    focus: true
    padding: 16
    implicitWidth: 520

    background: Rectangle {
        radius: 12
        color: "white"
        border.color: Theme.ink
        border.width: field.activeFocus ? 2 : 0
    }
    Component.onCompleted: forceActiveFocus()
}
