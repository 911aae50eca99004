pragma ComponentBehavior: Bound
import QtQuick
import Vorrald

// The player's record: the favourite pieces and effects over all rounds, then the best single-round
// counters beside (on a phone, above) the totals. Everything rebinds when the statistics change.
GameMenuScaffold {
    id: screen

    readonly property bool desktop: Environment.isDesktop
    readonly property real gap: desktop ? 32 : 24

    // The counters each surface shows, by their keys in a record.
    readonly property ListModel bestRoundEntries: ListModel {
        ListElement { label: "Most turns survived:"; key: "turnsSurvived" }
        ListElement { label: "Most pieces killed:"; key: "piecesKilled" }
        ListElement { label: "Most pieces bought:"; key: "piecesBought" }
        ListElement { label: "Most pieces lost:"; key: "piecesLost" }
        ListElement { label: "Damage dealt:"; key: "damageDealt" }
        ListElement { label: "Damage taken:"; key: "damageTaken" }
        ListElement { label: "Pawns gained:"; key: "pawnsGained" }
        ListElement { label: "Pawns spent:"; key: "pawnsSpent" }
    }
    readonly property ListModel cumulativeEntries: ListModel {
        ListElement { label: "Turns survived:"; key: "turnsSurvived" }
        ListElement { label: "Pieces killed:"; key: "piecesKilled" }
        ListElement { label: "Pieces bought:"; key: "piecesBought" }
        ListElement { label: "Pieces lost:"; key: "piecesLost" }
        ListElement { label: "Damage dealt:"; key: "damageDealt" }
        ListElement { label: "Damage taken:"; key: "damageTaken" }
        ListElement { label: "Pawns gained:"; key: "pawnsGained" }
        ListElement { label: "Pawns spent:"; key: "pawnsSpent" }
        ListElement { label: "Rounds won:"; key: "roundsWon" }
        ListElement { label: "Rounds played:"; key: "roundsPlayed" }
    }

    // One counter: its label, a rule across the space between, and the value in bold. Read out
    // with its surface's heading.
    component StatisticsEntry: Item {
        id: entry
        required property string label
        required property string key
        property string heading
        property statisticsRecord record
        readonly property string value: String(record.counter(key))

        width: parent ? parent.width : 0
        implicitHeight: Math.max(labelText.implicitHeight, number.implicitHeight) + (screen.desktop ? 8 : 10)
        Accessible.role: Accessible.StaticText
        Accessible.name: heading + ": " + label + " " + value

        GameText {
            id: labelText
            anchors.verticalCenter: parent.verticalCenter
            text: entry.label
        }
        Rectangle {
            anchors.left: labelText.right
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
            objectName: "value-" + entry.key
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: entry.value
            font.weight: Font.Bold
        }
    }

    // A surface of counters from one record.
    component CounterSurface: LabeledSurface {
        id: counters
        property statisticsRecord record
        property ListModel entries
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
