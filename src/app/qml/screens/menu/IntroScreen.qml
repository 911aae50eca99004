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
        // Said once, when start-up found a profile it could not read.
        GameText {
            objectName: "unreadableProfileNotice"
            visible: PlayerSaveProvider.unreadableProfileReason !== ""
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.dim
            font.pixelSize: 16
            text: "Your previous profile could not be read (" + PlayerSaveProvider.unreadableProfileReason + "). "
                  + (PlayerSaveProvider.unreadableProfileKeptAt !== ""
                     ? "It was kept at " + PlayerSaveProvider.unreadableProfileKeptAt + "."
                     : "It was left where it was, and will not be overwritten.")
        }
    }
}
