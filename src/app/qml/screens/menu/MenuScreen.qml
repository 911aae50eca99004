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
                    required property menuScreen modelData
                    // A round left unfinished, above "New Round".
                    Loader {
                        active: entry.modelData.screen === MenuProvider.Game && KeptRound.available
                        visible: active
                        sourceComponent: GameTextButton {
                            objectName: "menuButton-continue"
                            text: "Continue Round"
                            action: function() { screen.menu.continueRound() }
                        }
                    }
                    GameTextButton {
                        objectName: "menuButton-" + entry.modelData.key
                        text: entry.modelData.label
                        action: function() { screen.menu.setScreen(entry.modelData.key) }
                    }
                    // The round's seed, under "New Round".
                    Loader {
                        active: entry.modelData.screen === MenuProvider.Game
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

    // A kept round that could not be continued, said once: it goes when the player moves on.
    Loader {
        objectName: "setAsideNotice"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        width: Math.min(parent.width * 0.55, 640)
        active: KeptRound.setAsideNotice !== ""
        sourceComponent: Surface {
            padding: 12
            width: parent ? parent.width : 0
            GameText {
                width: parent.width
                wrapMode: Text.Wrap
                text: KeptRound.setAsideNotice
                font.pixelSize: 16
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }
    Connections {
        target: screen.menu
        function onChanged() { if (screen.menu.screen !== MenuProvider.Menu) KeptRound.dismissNotice() }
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
