import QtQuick
import Vorrald

// The pause dialog: abandon the round ("Yes", which loses it), go back to it ("Cancel", as the
// back request does), or keep it for later ("Save and Quit", to the main menu). A round being
// watched offers "Stop watching" and "Cancel".
Item {
    id: screen
    objectName: "pauseScreen"
    required property RoundSession session

    AnimatedEntry {
        anchors.centerIn: parent
        alignment: Qt.point(0, 1)

        LabeledSurface {
            width: Math.min(screen.width - 32, 560)
            label: "Game Paused"
            padding: 24

            Column {
                width: parent.width
                spacing: 12

                // Room below the label's tab.
                Item { width: 1; height: 4 }
                GameText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: screen.session.watching ? "Stop watching this round?" : "Do you wish to abandon the game?"
                    font.pixelSize: 24
                    font.weight: Font.Bold
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                GameText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    visible: !screen.session.watching
                    text: "All your round progress will be lost!"
                    color: Theme.dim
                    font.pixelSize: 16
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                RoundSeedLine {
                    anchors.horizontalCenter: parent.horizontalCenter
                    seed: screen.session.roundSeed
                }
                Item { width: 1; height: 4 }
                Row {
                    id: choices
                    width: parent.width
                    spacing: 16
                    readonly property int count: screen.session.watching ? 2 : 3
                    readonly property real choiceWidth: (width - spacing * (count - 1)) / count
                    GameSurfaceButton {
                        objectName: "abandonButton"
                        visible: !screen.session.watching
                        width: choices.choiceWidth
                        text: "Yes"
                        shadow: true
                        accessibleName: "Yes"
                        action: () => screen.session.abandon()
                    }
                    GameSurfaceButton {
                        objectName: "stopWatchingButton"
                        visible: screen.session.watching
                        width: choices.choiceWidth
                        text: "Stop watching"
                        shadow: true
                        accessibleName: "Stop watching"
                        action: () => screen.session.stopWatching()
                    }
                    GameSurfaceButton {
                        objectName: "resumeButton"
                        width: choices.choiceWidth
                        text: "Cancel"
                        shadow: true
                        accessibleName: "Cancel"
                        action: () => screen.session.resume()
                    }
                    GameSurfaceButton {
                        objectName: "saveAndQuitButton"
                        visible: !screen.session.watching
                        width: choices.choiceWidth
                        text: "Save and Quit"
                        shadow: true
                        accessibleName: "Save and Quit"
                        action: () => screen.session.saveAndQuit()
                    }
                }
            }
        }
    }
}
