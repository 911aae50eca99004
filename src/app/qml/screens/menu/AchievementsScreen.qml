import QtQuick
import Vorrald

// The collection: how much of it is complete, every achievement as a tile ("NEW!" under those
// completed in the last round and not looked at yet), and the details of the selected one. Pressing
// a tile marks it as seen and selects it, or clears the selection when it was selected.
GameMenuScaffold {
    id: screen

    readonly property bool desktop: Environment.isDesktop
    readonly property real gap: desktop ? 32 : 24
    readonly property real detailsWidth: 460

    // The selected achievement's name, "" for none; a new visit starts without one.
    property string selectedName: ""
    // Read through the list, so that the details follow the achievement as it changes; the empty
    // view while none is selected.
    readonly property int selectedIndex: Array.from(AchievementsProvider.achievements).findIndex((a) => a.name === screen.selectedName)
    readonly property achievementView selected: selectedIndex >= 0 ? AchievementsProvider.achievements[selectedIndex]
                                                                   : AchievementsProvider.achievement("")

    function select(name) { selectedName = AchievementsProvider.selectAchievement(name, selectedName) }

    // One achievement of the list: its tile over the line for the "NEW!" mark, on a blue patch
    // while new. Keyed by index, so that its tile lives on while the achievement changes.
    component AchievementItem: Item {
        id: entry
        property int collectionIndex
        readonly property achievementView achievement: AchievementsProvider.achievements[collectionIndex]
        readonly property bool isNew: achievement.isNew

        implicitWidth: tile.width + 12
        implicitHeight: itemColumn.implicitHeight + 8

        Rectangle {
            anchors.fill: parent
            visible: entry.isNew
            radius: 10
            color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 64 / 255)
        }
        Column {
            id: itemColumn
            anchors.horizontalCenter: parent.horizontalCenter
            y: 6
            spacing: 2
            GameSurfaceButton {
                id: tile
                objectName: "achievementTile-" + entry.achievement.name
                square: true
                padding: screen.desktop ? 12 : 14
                color: entry.achievement.isComplete ? Theme.accent : Theme.dim
                backgroundColor: "white"
                selected: screen.selectedName === entry.achievement.name
                accessibleName: entry.achievement.name + (entry.isNew ? ", new" : "")
                action: function() { screen.select(entry.achievement.name) }
                content: Component {
                    Item {
                        property color foreground
                        implicitWidth: 40
                        implicitHeight: 40
                        TextIcon {
                            anchors.centerIn: parent
                            icon: entry.achievement.icon
                            color: parent.foreground
                            size: 30
                        }
                        Rectangle {
                            visible: entry.achievement.badgeText !== ""
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            anchors.rightMargin: -6
                            anchors.bottomMargin: -6
                            width: badge.implicitWidth + 6
                            height: badge.implicitHeight + 2
                            radius: 4
                            color: Qt.rgba(1, 1, 1, 191 / 255)
                            GameText {
                                id: badge
                                anchors.centerIn: parent
                                text: entry.achievement.badgeText
                                font.pixelSize: 10
                                font.weight: Font.Black
                            }
                        }
                    }
                }
            }
            Item {
                width: tile.width
                height: newMark.implicitHeight
                GameText {
                    id: newMark
                    objectName: "newMark"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: entry.isNew
                    text: "NEW!"
                    color: Theme.accent
                    font.pixelSize: 13
                    font.weight: Font.Black
                }
            }
        }
    }

    // The list: a wrapping flow of the items, each line centred.
    component AchievementList: LabeledSurface {
        id: list
        objectName: "achievementList"
        label: "Achievements"
        padding: screen.desktop ? 20 : 14

        readonly property real itemWidth: (screen.desktop ? 64 : 68) + 12
        readonly property real spacing: 8
        readonly property int perLine: Math.max(1, Math.floor((width - 2 * padding + spacing) / (itemWidth + spacing)))
        readonly property int lines: Math.ceil(AchievementsProvider.count / perLine)

        Column {
            width: parent.width
            topPadding: 10
            spacing: list.spacing
            Repeater {
                model: list.lines
                Row {
                    id: line
                    required property int index
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: list.spacing
                    Repeater {
                        model: Math.min(list.perLine, AchievementsProvider.count - line.index * list.perLine)
                        AchievementItem {
                            required property int index
                            collectionIndex: line.index * list.perLine + index
                        }
                    }
                }
            }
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
                alignment: Qt.point(0, -1)
                width: layout.width
                LabeledSurface {
                    width: parent.width
                    label: "Completion Progress"
                    padding: screen.desktop ? 20 : 14
                    Item {
                        width: parent.width
                        height: completion.height + 10
                        ProgressBar {
                            id: completion
                            objectName: "completionBar"
                            y: 10
                            width: parent.width
                            height: completionLabel.implicitHeight + 12
                            progress: AchievementsProvider.progress
                        }
                        GameText {
                            id: completionLabel
                            objectName: "completionLabel"
                            anchors.centerIn: completion
                            text: AchievementsProvider.completionLabel
                            color: AchievementsProvider.isAllComplete ? Theme.accent : Theme.ink
                            font.weight: Font.Bold
                            Accessible.role: Accessible.StaticText
                            Accessible.name: "Completion Progress: " + text
                        }
                    }
                }
            }

            // Desktop: the list beside the details; phone: the details under the list.
            Flow {
                width: layout.width
                spacing: screen.gap
                AnimatedEntry {
                    alignment: screen.desktop ? Qt.point(-1, 1) : Qt.point(-1, -1)
                    width: screen.desktop ? layout.width - screen.detailsWidth - screen.gap : layout.width
                    AchievementList { width: parent.width }
                }
                Item {
                    width: screen.desktop ? screen.detailsWidth : layout.width
                    height: details.item ? (details.item as Item).implicitHeight : 0
                    Loader {
                        id: details
                        width: parent.width
                        active: screen.selected.name !== ""
                        sourceComponent: AnimatedEntry {
                            alignment: screen.desktop ? Qt.point(1, 1) : Qt.point(0, 1)
                            width: details.width
                            AchievementDetails {
                                width: parent.width
                                achievement: screen.selected
                            }
                        }
                    }
                }
            }
        }
    }

    // The details of one achievement: icon and name, what it asks, and how far it is.
    component AchievementDetails: LabeledSurface {
        id: detailsSurface
        objectName: "achievementDetails"
        property achievementView achievement
        readonly property color stateColor: achievement.isComplete ? Theme.accent : Theme.dim
        label: "Achievement Details"
        padding: screen.desktop ? 20 : 16

        Column {
            width: parent.width
            topPadding: 10
            Row {
                spacing: 10
                TextIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    icon: detailsSurface.achievement.icon
                    color: detailsSurface.stateColor
                    size: 28
                }
                GameText {
                    objectName: "detailsName"
                    anchors.verticalCenter: parent.verticalCenter
                    text: detailsSurface.achievement.name
                    font.pixelSize: 24
                    font.weight: Font.Bold
                }
            }
            GameHorizontalDivider { width: parent.width; margin: 10 }
            RichDescription {
                width: parent.width
                spans: detailsSurface.achievement.description
            }
            GameHorizontalDivider { width: parent.width; margin: 10 }
            GameText {
                objectName: "detailsState"
                visible: !detailsSurface.achievement.hasProgressBar
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: detailsSurface.achievement.isComplete ? "Achieved" : "Not achieved"
                color: detailsSurface.stateColor
                font.weight: Font.Bold
                Accessible.role: Accessible.StaticText
                Accessible.name: detailsSurface.achievement.name + ": " + text
            }
            Item {
                visible: detailsSurface.achievement.hasProgressBar
                width: parent.width
                height: visible ? bar.height : 0
                ProgressBar {
                    id: bar
                    width: parent.width
                    height: barLabel.implicitHeight + 12
                    progress: detailsSurface.achievement.progressFraction
                }
                GameText {
                    id: barLabel
                    objectName: "detailsProgress"
                    anchors.centerIn: bar
                    text: detailsSurface.achievement.progressLabel
                    color: detailsSurface.achievement.isComplete ? Theme.accent : Theme.ink
                    font.weight: Font.Bold
                    Accessible.role: Accessible.StaticText
                    Accessible.name: detailsSurface.achievement.name + ": " + text
                }
            }
        }
    }
}
