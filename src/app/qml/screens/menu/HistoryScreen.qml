import QtQuick
import Vorrald

// The last rounds played, newest first: when each ended, how, the turns survived and its seed,
// with "Watch" to see it played again and "Play again" for a new round on that seed.
GameMenuScaffold {
    id: screen

    readonly property bool desktop: Environment.isDesktop

    RoundHistory {
        id: history
    }

    GameText {
        objectName: "noRounds"
        visible: history.rounds.length === 0
        y: screen.desktop ? 24 : 16
        text: "No rounds yet"
        color: Theme.dim
        font.pixelSize: screen.desktop ? 28 : 22
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Column {
        id: rows
        y: screen.desktop ? 24 : 16
        width: Math.min(parent.width, 980)
        spacing: screen.desktop ? 10 : 8
        Repeater {
            model: history.rounds
            AnimatedEntry {
                id: row
                required property historyRound modelData
                required property int index
                objectName: "historyRow"
                alignment: Qt.point(-1, 0)
                width: rows.width
                Component {
                    id: cannotWatch
                    GameTooltip {
                        titleText: "Cannot be watched"
                        GameText { width: parent.width; wrapMode: Text.Wrap; text: row.modelData.whyNotWatchable }
                    }
                }
                Component {
                    id: cannotPlayAgain
                    GameTooltip {
                        titleText: "Cannot be played again"
                        GameText { width: parent.width; wrapMode: Text.Wrap; text: row.modelData.whyNotPlayable }
                    }
                }
                Surface {
                    width: parent.width
                    padding: screen.desktop ? 14 : 10
                    Item {
                        width: parent.width
                        height: Math.max(facts.implicitHeight, playAgain.height)
                        Accessible.role: Accessible.StaticText
                        Accessible.name: row.modelData.name
                        Column {
                            id: facts
                            anchors.left: parent.left
                            anchors.right: watch.left
                            anchors.rightMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 2
                            GameText {
                                width: parent.width
                                elide: Text.ElideRight
                                text: !row.modelData.readable ? row.modelData.whyNotPlayable
                                      : row.modelData.outcome !== ""
                                      ? row.modelData.outcome + "  ·  Turns survived: " + row.modelData.turns
                                      : "Seed " + row.modelData.seed
                                font.pixelSize: screen.desktop ? 24 : 18
                                font.weight: Font.Bold
                            }
                            GameText {
                                width: parent.width
                                elide: Text.ElideRight
                                text: row.modelData.when + (row.modelData.outcome !== "" || !row.modelData.readable
                                                            ? "  ·  Seed: " + row.modelData.seed : "")
                                color: Theme.dim
                                font.pixelSize: screen.desktop ? 18 : 14
                            }
                        }
                        GameSurfaceButton {
                            id: watch
                            objectName: "watch-" + row.index
                            anchors.right: playAgain.left
                            anchors.rightMargin: 10
                            anchors.verticalCenter: parent.verticalCenter
                            width: screen.desktop ? 140 : 90
                            text: "Watch"
                            accessibleName: row.modelData.watchName
                            action: row.modelData.watchable ? () => screen.menu.watch(row.modelData.file) : null
                            disabledReason: row.modelData.watchable ? null : cannotWatch
                            Accessible.description: row.modelData.whyNotWatchable
                        }
                        GameSurfaceButton {
                            id: playAgain
                            objectName: "playAgain-" + row.index
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: screen.desktop ? 180 : 120
                            text: "Play again"
                            accessibleName: row.modelData.playAgainName
                            action: row.modelData.whyNotPlayable === "" ? () => screen.menu.playAgain(row.modelData.seed) : null
                            disabledReason: row.modelData.whyNotPlayable === "" ? null : cannotPlayAgain
                            Accessible.description: row.modelData.whyNotPlayable
                        }
                    }
                }
            }
        }
    }
}
