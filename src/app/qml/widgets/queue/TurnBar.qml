import QtQuick
import Vorrald

// The turn bar: the pause (exit) button, the current turn's number, the button that begins the
// next turn, the battle speed and the enemy forecast switch; below, the current turn's chip, a
// caret, and the chips of the next three turns.
Surface {
    id: bar
    objectName: "turnBar"
    required property RoundSession session
    readonly property RoundTurns turns: session.turns

    padding: 12

    Column {
        id: column
        spacing: 0
        // Wide enough for two-digit turns, so that the bar keeps its width as the round goes on.
        width: Math.max(header.implicitWidth, chips.implicitWidth, 260)

        Item {
            width: column.width
            height: header.implicitHeight
            Row {
                id: header
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12
                GameExitButton {
                    objectName: "pauseButton"
                    anchors.verticalCenter: parent.verticalCenter
                    size: 24
                    accessibleName: "Pause"
                    action: bar.session.canPause ? () => bar.session.pause() : null
                    tooltip: Component { GameTooltip { titleText: "Pause (Esc)" } }
                }
                GameText {
                    objectName: "turnLabel"
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Turn " + bar.turns.turnIndex
                    font.pixelSize: 32
                    font.weight: Font.Bold
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                GameText {
                    objectName: "watchingLabel"
                    visible: bar.session.watching
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Watching: seed " + bar.session.roundSeed
                    color: Theme.dim
                    font.pixelSize: 20
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                GameIconButton {
                    objectName: "beginTurnButton"
                    visible: !bar.session.watching
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: "\uf04b"   // play
                    size: 24
                    accessibleName: "Begin turn"
                    action: bar.turns.canBegin ? () => bar.turns.begin() : null
                    tooltip: Component { GameTooltip { titleText: "Begin turn (Space)" } }
                }
                GameVerticalDivider { height: 32; anchors.verticalCenter: parent.verticalCenter }
                GameTextButton {
                    objectName: "battleSpeedButton"
                    anchors.verticalCenter: parent.verticalCenter
                    // As wide as its widest label, so that the row does not move as it cycles.
                    width: speedMetrics.width * 1.2
                    text: SettingsProvider.battleSpeed + "x"
                    fontSize: 22
                    accessibleName: "Battle speed: " + text
                    action: () => SettingsProvider.cycleBattleSpeed()
                    tooltip: Component {
                        GameTooltip {
                            titleText: "Battle speed (S)"
                            GameText { width: parent.width; wrapMode: Text.Wrap; text: "Turns play at 1x, 2x or 4x the usual pace." }
                        }
                    }
                    TextMetrics {
                        id: speedMetrics
                        text: "4x"
                        font.pixelSize: 22
                        font.weight: Font.Bold
                        font.family: Theme.fontFamily
                    }
                }
                GameIconButton {
                    objectName: "enemyForecastButton"
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: SettingsProvider.enemyForecast ? "\uf06e" : "\uf070"   // eye, eye-slash
                    size: 20
                    selected: SettingsProvider.enemyForecast
                    accessibleName: "Enemy forecast: " + (SettingsProvider.enemyForecast ? "on" : "off")
                    action: () => SettingsProvider.toggleEnemyForecast()
                    tooltip: Component {
                        GameTooltip {
                            titleText: "Enemy forecast (F)"
                            GameText { width: parent.width; wrapMode: Text.Wrap; text: "Between turns, shows where each enemy will walk and what it will strike." }
                        }
                    }
                }
            }
        }

        // Desktop keys of the two switches above.
        Shortcut {
            sequence: "S"
            enabled: Environment.isDesktop && bar.visible
            onActivated: SettingsProvider.cycleBattleSpeed()
        }
        Shortcut {
            sequence: "F"
            enabled: Environment.isDesktop && bar.visible
            onActivated: SettingsProvider.toggleEnemyForecast()
        }

        GameHorizontalDivider { width: column.width }

        Item {
            width: column.width
            height: chips.implicitHeight
            Row {
                id: chips
                objectName: "turnChips"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 6
                Repeater {
                    model: bar.turns.chips
                    // The current turn's chip is followed by the caret.
                    Row {
                        id: entry
                        // The row's key is the turn's index in the schedule.
                        required property string key
                        required property bool current
                        required property string name
                        required property int kind
                        required property color color
                        required property bool expandsBoard
                        required property int wavePoints
                        required property description description
                        spacing: 6
                        TurnChip {
                            objectName: "turnChip-" + entry.key
                            turnNumber: Number(entry.key)
                            turnName: entry.name
                            kind: entry.kind
                            turnColor: entry.color
                            expandsBoard: entry.expandsBoard
                            wavePoints: entry.wavePoints
                            description: entry.description
                            current: entry.current
                        }
                        TextIcon {
                            visible: entry.current
                            anchors.verticalCenter: parent.verticalCenter
                            glyph: "\uf0da"   // caret-right
                            color: Theme.muted
                        }
                    }
                }
            }
        }
    }
}
