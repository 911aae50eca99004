import QtQuick
import Vorrald

// The main menu: the title, the menu buttons and a welcome for the player, each entering from its
// side.
GameMenuScaffold {
    id: screen

    AnimatedEntry {
        id: title
        alignment: Qt.point(-1, -1)
        GameTitle {}
    }

    AnimatedEntry {
        anchors.top: title.bottom
        anchors.topMargin: Environment.isDesktop ? 48 : 64
        alignment: Qt.point(-1, 0)
        Column {
            spacing: Environment.isDesktop ? 4 : 12
            Repeater {
                model: screen.menu.screens
                Column {
                    id: entry
                    required property var modelData
                    GameTextButton {
                        objectName: "menuButton-" + entry.modelData.key
                        text: entry.modelData.label
                        action: function() { screen.menu.setScreen(entry.modelData.key) }
                    }
                    // The round's seed, under "New Round".
                    Loader {
                        active: entry.modelData.key === "game"
                        visible: active
                        sourceComponent: RoundSeedField {
                            leftPadding: 4
                            onSeedChanged: screen.menu.roundSeed = seed
                        }
                    }
                }
            }
            Item {
                visible: Environment.isDesktop
                width: 1
                height: 40
            }
            GameTextButton {
                objectName: "menuButton-exit"
                visible: Environment.isDesktop
                text: "Exit"
                action: function() { Qt.quit() }
            }
        }
    }

    AnimatedEntry {
        id: welcomeEntry
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        alignment: Qt.point(1, 1)
        Row {
            GameText { id: welcome; text: "Welcome, "; font.pixelSize: 28 }
            // A long name shrinks to the room beside the welcome instead of running off the screen.
            GameText {
                objectName: "welcomeName"
                width: Math.min(implicitWidth, welcomeEntry.parent.width - welcome.implicitWidth)
                height: welcome.implicitHeight
                text: PlayerSaveProvider.playerName
                font.pixelSize: 28
                font.weight: Theme.heaviest
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
        }
    }
}
