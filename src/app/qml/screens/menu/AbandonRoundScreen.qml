import QtQuick
import Vorrald

// Asked before a new round while a round is kept in progress: "Yes" records the kept round as lost
// and goes on, "Cancel" (or the back request) stays on the main menu.
Item {
    id: screen
    objectName: "abandonRoundScreen"
    required property MenuProvider menu

    AnimatedEntry {
        anchors.centerIn: parent
        alignment: Qt.point(0, 1)

        LabeledSurface {
            width: Math.min(screen.width - 32, 560)
            label: "Round in Progress"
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
                    text: "Abandon the round in progress?"
                    font.pixelSize: 24
                    font.weight: Font.Bold
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                GameText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: "It counts as a round lost."
                    color: Theme.dim
                    font.pixelSize: 16
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Item { width: 1; height: 4 }
                Row {
                    id: choices
                    width: parent.width
                    spacing: 16
                    readonly property real choiceWidth: (width - spacing) / 2
                    GameSurfaceButton {
                        objectName: "abandonKeptRoundButton"
                        width: choices.choiceWidth
                        text: "Yes"
                        shadow: true
                        accessibleName: "Yes"
                        action: () => screen.menu.answerAbandonQuestion(true)
                    }
                    GameSurfaceButton {
                        objectName: "keepRoundButton"
                        width: choices.choiceWidth
                        text: "Cancel"
                        shadow: true
                        accessibleName: "Cancel"
                        action: () => screen.menu.answerAbandonQuestion(false)
                    }
                }
            }
        }
    }
}
