import QtQuick
import Vorrald

// The board's pieces in the order in which they act, in rows that wrap up to a cap and then
// scroll sideways. During a turn the acting piece shows as selected and focused, kept in view, and
// the queue ignores the pointer.
LabeledSurface {
    id: bar
    objectName: "turnQueueBar"
    required property RoundTurns turns
    required property RoundSelection selection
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
                spans: KindCatalog.queueDescription
            }
        }
    }

    // Rows in reading order, two at most on a desktop and one on a phone: longer rows scroll
    // sideways, following the acting piece while a turn plays. An empty queue keeps the height of
    // one row; the label's tab overlaps the lower edge, so the items keep clear of it.
    readonly property int maxRows: Environment.isDesktop ? 2 : 1
    readonly property real itemWidth: Environment.isDesktop ? 44 : 40
    readonly property real spacing: 6

    Item {
        width: bar.width - 2 * bar.padding
        height: Math.max(queueView.height, bar.itemHeight) + 8

        Flickable {
            id: queueView
            objectName: "queueView"
            width: parent.width
            height: queueItems.height
            contentWidth: queueItems.width
            contentHeight: queueItems.height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: contentWidth > width
            interactive: contentWidth > width && !bar.turns.running

            Grid {
                id: queueItems
                objectName: "queueItems"
                columns: QueueRows.columns(queueRepeater.count,
                                           Math.floor((queueView.width + bar.spacing) / (bar.itemWidth + bar.spacing)),
                                           bar.maxRows)
                spacing: bar.spacing
                enabled: !bar.turns.running
                Repeater {
                    id: queueRepeater
                    model: bar.turns.queue
                    Item {
                        id: cell
                        required property string key
                        required property pieceView piece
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
                            selection: bar.selection
                            pieceId: cell.key
                            piece: cell.piece
                            isStatic: cell.isStatic
                            selected: cell.isSelected
                            focused: cell.isFocused
                            accessibleName: cell.name
                        }
                        // The acting piece is kept in view.
                        onIsSelectedChanged: {
                            if (!isSelected || !bar.turns.running) return
                            queueView.contentX = QueueRows.scrollToShow(x, width, queueView.contentX, queueView.width,
                                                                        queueView.contentWidth)
                        }
                    }
                }
            }
        }
    }
}
