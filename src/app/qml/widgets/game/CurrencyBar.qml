import QtQuick
import Vorrald

// The player's pawns, with a short notification above the count for every gain (+) and spending
// (-); each lives about a second, oldest first, stacked upward.
Column {
    id: bar
    objectName: "currencyBar"
    required property RoundCurrency currency
    required property RoundEventSignals events
    spacing: 6

    // Typed colours: Theme.tint and Theme.alpha read channels, which a colour string lacks.
    readonly property color nonePawnColor: "#5F5F6A"
    readonly property color owedPawnColor: "#CF3B3B"
    readonly property color white: "white"
    function pawnColor(amount) { return amount > 0 ? Theme.pawn : amount === 0 ? nonePawnColor : owedPawnColor }

    ListModel { id: changes }
    Connections {
        target: bar.events
        function onPawnsChanged(amount) {
            changes.append({ amount: amount })
            removal.createObject(bar)
        }
    }
    // Every notification leaves a second after it came, the oldest first.
    Component {
        id: removal
        Timer {
            interval: 1000
            running: true
            onTriggered: {
                if (changes.count > 0) changes.remove(0)
                destroy()
            }
        }
    }

    ListView {
        id: notifications
        objectName: "pawnNotifications"
        anchors.right: parent.right
        width: 140
        height: contentHeight
        interactive: false
        enabled: false
        spacing: 4
        model: changes
        delegate: Item {
            id: notification
            required property int amount
            width: notifications.width
            height: 32
            Rectangle {
                anchors.right: parent.right
                width: row.implicitWidth + 20
                height: parent.height
                radius: 8
                color: Theme.alpha(Theme.tint(bar.pawnColor(notification.amount), bar.white, 0.5), 0.25)
                Behavior on color { ColorAnimation { duration: 300; easing.type: Easing.InOutQuad } }
                Row {
                    id: row
                    anchors.centerIn: parent
                    spacing: 3
                    readonly property color foreground: bar.pawnColor(notification.amount)
                    TextIcon { anchors.verticalCenter: parent.verticalCenter; glyph: notification.amount >= 0 ? "\u002b" : "\uf068"; color: row.foreground; size: 14 }
                    GameText { text: Math.abs(notification.amount); color: row.foreground; font.weight: Theme.heaviest }
                    TextIcon { anchors.verticalCenter: parent.verticalCenter; glyph: "\uf443"; color: row.foreground; size: 16 }
                }
            }
        }
        add: Transition {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200 }
            NumberAnimation { property: "y"; from: notifications.contentHeight - 8; duration: 200 }
        }
        displaced: Transition { NumberAnimation { property: "y"; duration: 200 } }
        remove: Transition {
            NumberAnimation { property: "opacity"; to: 0; duration: 200 }
            NumberAnimation { property: "y"; to: -8; duration: 200 }
        }
    }

    Surface {
        anchors.right: parent.right
        padding: 12
        Column {
            spacing: 2
            // Keyed by the count: each change replays its entrance.
            Loader {
                id: countEntry
                property int shownPawns: bar.currency.pawns
                onShownPawnsChanged: { active = false; active = true }
                anchors.horizontalCenter: parent.horizontalCenter
                sourceComponent: AnimatedEntry {
                    alignment: Qt.point(0, -1)
                    Row {
                        spacing: 6
                        objectName: "pawnCount"
                        Accessible.role: Accessible.StaticText
                        Accessible.name: "Pawns: " + countEntry.shownPawns
                        GameText {
                            text: countEntry.shownPawns
                            color: bar.pawnColor(countEntry.shownPawns)
                            font.pixelSize: 30
                            font.weight: Theme.heaviest
                        }
                        TextIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            glyph: "\uf443"
                            color: bar.pawnColor(countEntry.shownPawns)
                            size: 26
                        }
                    }
                }
            }
            GameText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "+3 / turn"
                color: Theme.dim
                font.pixelSize: 14
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }
}
