import QtQuick
import Vorrald

// The board's pieces in the order in which they act, in wrapping rows. During a turn the acting
// piece shows as selected and focused, and the queue ignores the pointer.
LabeledSurface {
    id: bar
    objectName: "turnQueueBar"
    required property RoundSession session
    readonly property real itemHeight: Environment.isDesktop ? 60 : 54

    label: "Piece Queue"
    labelAtBottom: true
    tooltip: Component {
        GameTooltip {
            titleText: "Piece Queue"
            RichDescription {
                width: parent.width
                fontSize: 16
                fontWeight: Font.Medium
                spans: [{ text: "Pieces execute their moves based on their position in the queue" }, { lineBreak: true },
                        { text: "The order of pieces can be influenced by effects such as" }, { effect: "Haste" },
                        { text: "and" }, { effect: "Slowness" }, { lineBreak: true },
                        { text: "Player pieces always execute their moves first" }]
            }
        }
    }

    // An empty queue keeps the height of one row; the label's tab overlaps the lower edge, so the
    // items keep clear of it.
    Item {
        width: bar.width - 2 * bar.padding
        height: Math.max(queueItems.height, bar.itemHeight) + 8

        Flow {
            id: queueItems
            objectName: "queueItems"
            width: parent.width
            spacing: 6
            enabled: !bar.session.running
            Repeater {
                model: bar.session.turns.queue
                Item {
                    id: cell
                    required property string key
                    required property var piece
                    required property bool isStatic
                    required property bool isSelected
                    required property bool isFocused
                    required property string name
                    width: queueItem.implicitWidth
                    height: queueItem.implicitHeight
                    TurnQueueItem {
                        id: queueItem
                        objectName: "queueItem-" + cell.key
                        anchors.fill: parent
                        session: bar.session
                        piece: cell.piece
                        isStatic: cell.isStatic
                        selected: cell.isSelected
                        focused: cell.isFocused
                        accessibleName: cell.name
                    }
                }
            }
        }
    }
}
