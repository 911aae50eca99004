import QtQuick
import Vorrald

// Asks a new player's name; "Continue" (or Enter) creates the profile with it, trimmed.
GameScaffold {
    id: screen

    function submit() {
        PlayerSaveProvider.createSave(nameField.text)
    }

    Column {
        anchors.centerIn: parent
        spacing: 32
        width: Math.min(parent.width - 48, 720)

        GameText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "What is your name?"
            font.pixelSize: 56
            font.weight: Font.Bold
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        PlayerNameTextField {
            id: nameField
            objectName: "playerNameField"
            anchors.horizontalCenter: parent.horizontalCenter
            onAccepted: screen.submit()
        }
        GameSurfaceButton {
            objectName: "continueButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: nameField.width
            text: "Continue"
            fontSize: 32
            shadow: true
            action: PlayerSaveProvider.isValidPlayerName(nameField.text) ? screen.submit : null
        }
        // Said once, when start-up found a profile it could not use and set it aside.
        GameText {
            objectName: "unreadableProfileNotice"
            visible: text !== ""
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.dim
            font.pixelSize: 16
            text: PlayerSaveProvider.unreadableProfileNotice
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
