pragma ComponentBehavior: Bound
import QtQuick
import Vorrald

// The player's record: the favourite pieces and effects over all rounds, then the best single-round
// counters beside (on a phone, above) the totals. Everything rebinds when the statistics change.
GameMenuScaffold {
    id: screen

    readonly property bool desktop: Environment.isDesktop
    readonly property real gap: desktop ? 32 : 24

    readonly property var bestRoundEntries: [
        { label: "Most turns survived:", key: "turnsSurvived" },
        { label: "Most pieces killed:", key: "piecesKilled" },
        { label: "Most pieces bought:", key: "piecesBought" },
        { label: "Most pieces lost:", key: "piecesLost" },
        { label: "Damage dealt:", key: "damageDealt" },
        { label: "Damage taken:", key: "damageTaken" },
        { label: "Pawns gained:", key: "pawnsGained" },
        { label: "Pawns spent:", key: "pawnsSpent" }
    ]
    readonly property var cumulativeEntries: [
        { label: "Turns survived:", key: "turnsSurvived" },
        { label: "Pieces killed:", key: "piecesKilled" },
        { label: "Pieces bought:", key: "piecesBought" },
        { label: "Pieces lost:", key: "piecesLost" },
        { label: "Damage dealt:", key: "damageDealt" },
        { label: "Damage taken:", key: "damageTaken" },
        { label: "Pawns gained:", key: "pawnsGained" },
        { label: "Pawns spent:", key: "pawnsSpent" },
        { label: "Rounds won:", key: "roundsWon" },
        { label: "Rounds played:", key: "roundsPlayed" }
    ]

    // One counter: its label, a rule across the space between, and the value in bold. Read out
    // with its surface's heading.
    component StatisticsEntry: Item {
        id: entry
        required property var modelData
        property string heading
        property var record: ({})
        readonly property string value: String(record[modelData.key] !== undefined ? record[modelData.key] : 0)

        width: parent ? parent.width : 0
        implicitHeight: Math.max(label.implicitHeight, number.implicitHeight) + (screen.desktop ? 8 : 10)
        Accessible.role: Accessible.StaticText
        Accessible.name: heading + ": " + modelData.label + " " + value

        GameText {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            text: entry.modelData.label
        }
        Rectangle {
            anchors.left: label.right
            anchors.right: number.left
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: 2
            height: 2
            radius: 1
            color: Theme.alpha(Theme.ink, 0.15)
        }
        GameText {
            id: number
            objectName: "value-" + entry.modelData.key
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: entry.value
            font.weight: Font.Bold
        }
    }

    // A surface of counters from one record.
    component CounterSurface: LabeledSurface {
        id: counters
        property var record: ({})
        property var entries: []
        padding: screen.desktop ? 24 : 18
        Column {
            width: parent.width
            topPadding: 8
            Repeater {
                model: counters.entries
                StatisticsEntry {
                    heading: counters.label
                    record: counters.record
                }
            }
        }
    }

    // A favourites row: its label in a fixed width, the graph across the rest.
    component UsageRow: Row {
        id: usageRow
        property string label
        default property alias graph: graphSlot.data
        width: parent ? parent.width : 0
        GameText {
            width: 160
            anchors.verticalCenter: parent.verticalCenter
            text: usageRow.label
        }
        Item {
            id: graphSlot
            width: usageRow.width - 160
            height: childrenRect.height
        }
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: layout.implicitHeight
        interactive: contentHeight > height
        clip: interactive
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: layout
            width: scroller.width
            spacing: screen.gap
            topPadding: screen.desktop ? 16 : 8
            bottomPadding: 16

            AnimatedEntry {
                alignment: screen.desktop ? Qt.point(0, -1) : Qt.point(-1, -1)
                width: layout.width
                LabeledSurface {
                    objectName: "usageStatistics"
                    width: parent.width
                    label: "Usage Statistics"
                    padding: screen.desktop ? 24 : 18
                    Column {
                        width: parent.width
                        topPadding: 8
                        spacing: 12
                        UsageRow {
                            label: "Favorite pieces:"
                            PieceUsageGraph {
                                objectName: "pieceUsageGraph"
                                width: parent.width
                                usage: StatisticsProvider.cumulativeStatistics.pieceUsage
                            }
                        }
                        UsageRow {
                            label: "Favorite effects:"
                            EffectUsageGraph {
                                objectName: "effectUsageGraph"
                                width: parent.width
                                usage: StatisticsProvider.cumulativeStatistics.effectUsage
                            }
                        }
                    }
                }
            }

            Flow {
                width: layout.width
                spacing: screen.gap
                readonly property real columnWidth: screen.desktop ? (width - spacing) / 2 : width

                AnimatedEntry {
                    alignment: Qt.point(-1, -1)
                    width: parent.columnWidth
                    CounterSurface {
                        objectName: "bestRoundStatistics"
                        width: parent.width
                        label: "Highest Round Statistics"
                        record: StatisticsProvider.bestRoundStatistics
                        entries: screen.bestRoundEntries
                    }
                }
                AnimatedEntry {
                    alignment: screen.desktop ? Qt.point(1, -1) : Qt.point(-1, -1)
                    width: parent.columnWidth
                    CounterSurface {
                        objectName: "cumulativeStatistics"
                        width: parent.width
                        label: "Cumulative Statistics"
                        labelOnRight: screen.desktop
                        record: StatisticsProvider.cumulativeStatistics
                        entries: screen.cumulativeEntries
                    }
                }
            }
        }
    }
}
