import QtQuick
import Vorrald

// Start-up found the profile but could not read it, perhaps only for now (a permission, a disk):
// the file stays untouched, and no new profile is offered over it. The player mends it and tries
// again, or quits.
GameScaffold {
    id: screen
    objectName: "unreadableProfileScreen"

    Column {
        anchors.centerIn: parent
        spacing: 32
        width: Math.min(parent.width - 48, 720)

        GameText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "Your profile cannot be read"
            font.pixelSize: 48
            font.weight: Font.Bold
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        GameText {
            objectName: "unreadableProfileText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: PlayerSaveProvider.unreadableProfileNotice
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 24
            GameSurfaceButton {
                objectName: "tryAgainButton"
                text: "Try again"
                accessibleName: text
                fontSize: 32
                shadow: true
                action: function() { PlayerSaveProvider.retryLoad() }
            }
            GameSurfaceButton {
                objectName: "quitButton"
                text: "Quit"
                accessibleName: text
                fontSize: 32
                shadow: true
                action: function() { Qt.quit() }
            }
        }
    }
}
