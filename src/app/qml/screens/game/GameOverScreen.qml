import QtQuick
import Vorrald

// The game-over dialog: the outcome, the round's statistics against the best round ("New High!"
// where this round beat it), its favourite pieces and effects, the achievements it unlocked, and
// "Continue" (or Enter), which leaves the round and records it.
Item {
    id: screen
    objectName: "gameOverScreen"
    required property RoundSession session

    RoundReport {
        id: report
        session: screen.session
    }

    Shortcut {
        sequences: ["Return", "Enter"]
        onActivated: report.continueRound()
    }

    AnimatedEntry {
        anchors.centerIn: parent
        alignment: Qt.point(0, 1)

        LabeledSurface {
            id: dialog
            width: Math.min(screen.width - 32, 720)
            label: "Game over"
            padding: 24

            Column {
                id: content
                width: parent.width
                spacing: 4

                GameText {
                    objectName: "outcomeTitle"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: report.won ? "You won!" : "You lost!"
                    font.pixelSize: 48
                    font.weight: Font.Black
                    color: report.won ? Theme.accent : Theme.ink
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                GameText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: report.won ? "The false king was slain... The kingdom is finally free" : "Your king was defeated..."
                    color: Theme.dim
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                RoundSeedLine {
                    anchors.horizontalCenter: parent.horizontalCenter
                    seed: screen.session.roundSeed
                }

                GameHorizontalDivider { width: parent.width }

                // Labels end and values start at the middle, so that the rows read as a table.
                Repeater {
                    model: report.statistics
                    Item {
                        id: row
                        required property roundStatisticsRow modelData
                        objectName: "statisticsRow"
                        width: content.width
                        height: label.implicitHeight + 4
                        Accessible.role: Accessible.StaticText
                        Accessible.name: modelData.name
                        GameText {
                            id: label
                            anchors.right: parent.horizontalCenter
                            anchors.rightMargin: 6
                            anchors.verticalCenter: parent.verticalCenter
                            text: row.modelData.label
                            font.weight: Font.Medium
                        }
                        Row {
                            anchors.left: parent.horizontalCenter
                            anchors.leftMargin: 6
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 8
                            GameText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: row.modelData.value
                                font.weight: Font.Bold
                                color: row.modelData.newHigh ? Theme.accent : Theme.ink
                            }
                            Rectangle {
                                objectName: "newHighBadge"
                                visible: row.modelData.newHigh
                                anchors.verticalCenter: parent.verticalCenter
                                width: badge.implicitWidth + 12
                                height: badge.implicitHeight + 4
                                radius: 6
                                color: Theme.alpha(Theme.accent, 0.25)
                                Accessible.role: Accessible.StaticText
                                Accessible.name: badge.text
                                GameText {
                                    id: badge
                                    anchors.centerIn: parent
                                    text: "New High!"
                                    color: Theme.accent
                                    font.pixelSize: 14
                                }
                            }
                        }
                    }
                }

                GameHorizontalDivider { width: parent.width }

                UsageRow {
                    label: "Favorite pieces:"
                    usage: report.pieceUsage
                    graph: Component { PieceUsageGraph { usage: report.pieceUsage } }
                }
                UsageRow {
                    label: "Favorite effects:"
                    usage: report.effectUsage
                    graph: Component { EffectUsageGraph { usage: report.effectUsage } }
                }

                GameHorizontalDivider {
                    width: parent.width
                    visible: report.newAchievements.length > 0
                }
                Flow {
                    objectName: "unlockedAchievements"
                    visible: report.newAchievements.length > 0
                    width: parent.width
                    spacing: 8
                    GameText {
                        height: 32
                        verticalAlignment: Text.AlignVCenter
                        text: "Unlocked achievements:"
                        font.weight: Font.Medium
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    Repeater {
                        model: report.newAchievements
                        AchievementChip {
                            required property achievementView modelData
                            achievement: modelData
                        }
                    }
                }

                GameHorizontalDivider { width: parent.width }

                GameSurfaceButton {
                    objectName: "continueButton"
                    width: parent.width
                    text: "Continue"
                    fontSize: 24
                    shadow: true
                    accessibleName: "Continue"
                    action: report.finished ? () => report.continueRound() : null
                }
            }
        }
    }

    // A label and, filling the rest of the row, the usage graph, or "None" when nothing was used.
    component UsageRow: Row {
        id: usageRow
        property string label
        property usageList usage
        property Component graph
        width: parent ? parent.width : 0
        height: 44
        spacing: 12
        GameText {
            id: usageLabel
            anchors.verticalCenter: parent.verticalCenter
            text: usageRow.label
            font.weight: Font.Medium
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Loader {
            anchors.verticalCenter: parent.verticalCenter
            width: usageRow.width - usageLabel.width - usageRow.spacing
            height: 40
            active: !usageRow.usage.isEmpty
            visible: active
            sourceComponent: usageRow.graph
        }
        GameText {
            visible: usageRow.usage.isEmpty
            anchors.verticalCenter: parent.verticalCenter
            text: "None"
            color: Theme.dim
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
