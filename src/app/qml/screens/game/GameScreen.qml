import QtQuick
import QtQuick.Layouts
import Vorrald

// The game screen: the board behind everything; on a desktop the turn bar, the piece queue and the
// selected piece's detail along the top, the pawns and the shop over the inventory along the
// bottom; on a phone the queue and the detail at the top and a two-page carousel at the bottom
// (the turn bar; the pawns, shop and inventory). On a phone the board fills the screen behind the
// bands, except while the detail shows: then it fits between the detail and the carousel, so that
// the detail covers no tile.
GameScaffold {
    id: screen
    objectName: "gameScreen"
    required property RoundSession session

    readonly property bool desktop: Environment.isDesktop
    readonly property bool showDetail: session.selection.pieceId !== "" && !session.running
    property bool showSwipeHint: !Environment.isDesktop

    // The phone's room for the board while the detail shows: below the top band, above the carousel.
    readonly property bool boardMakesRoom: !desktop && showDetail

    BoardPanel {
        id: boardPanel
        anchors.fill: parent
        anchors.topMargin: screen.boardMakesRoom ? topBand.y + topBand.height : 0
        anchors.bottomMargin: screen.boardMakesRoom && phoneBottomBand.item ? screen.height - phoneBottomBand.y : 0
        Behavior on anchors.topMargin { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
        Behavior on anchors.bottomMargin { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
        board: screen.session.board
        turns: screen.session.turns
        selection: screen.session.selection
        events: screen.session.events
    }
    // The keys of keyboard play, Space (begin the turn) among them.
    GameKeys { session: screen.session; cursor: boardPanel.cursor; panArea: boardPanel.panArea }

    // Desktop: while a turn is played, a spinner in the bottom-right corner.
    Loader {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        active: screen.desktop && screen.session.running
        enabled: false
        sourceComponent: AnimatedEntry {
            alignment: Qt.point(1, 1)
            LoadingIndicator { text: "Loading..." }
        }
    }

    // The top band.
    Item {
        id: topBand
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16
        height: childrenRect.height

        RowLayout {
            visible: screen.desktop
            width: parent.width
            spacing: 16
            Loader {
                id: turnBarSlot
                Layout.alignment: Qt.AlignTop
                active: screen.desktop
                sourceComponent: TurnBar { session: screen.session }
            }
            Loader {
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: true
                active: screen.desktop
                sourceComponent: TurnQueueBar {
                    turns: screen.session.turns
                    selection: screen.session.selection
                    width: parent ? parent.width : 0
                }
            }
            Item {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: turnBarSlot.item ? Math.max((turnBarSlot.item as Item).width, 360) : 360
                Layout.preferredHeight: 1
                DetailPanel {
                    anchors.right: parent.right
                    width: parent.width
                    selection: screen.session.selection
                    shown: screen.showDetail
                    alignment: Qt.point(1, -1)
                }
            }
        }

        Column {
            visible: !screen.desktop
            width: parent.width
            spacing: 12
            Loader {
                width: parent.width
                active: !screen.desktop
                sourceComponent: TurnQueueBar {
                    turns: screen.session.turns
                    selection: screen.session.selection
                    width: parent ? parent.width : 0
                }
            }
            DetailPanel {
                objectName: "phoneDetailPanel"
                width: parent.width
                selection: screen.session.selection
                shown: screen.showDetail
                alignment: Qt.point(0, -1)
            }
            Loader {
                anchors.right: parent.right
                active: !screen.desktop && screen.session.running
                sourceComponent: AnimatedEntry {
                    alignment: Qt.point(1, -1)
                    LoadingIndicator { text: "Loading..." }
                }
            }
        }
    }

    // The bottom band, desktop: pawns at the right of the left half, the shop over the inventory
    // in the middle.
    Loader {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        active: screen.desktop
        sourceComponent: AnimatedEntry {
            alignment: Qt.point(0, 1)
            width: parent ? parent.width : 0
            height: bottomBar.height
            Item {
                width: parent.width
                height: bottomBar.height
                BottomBar {
                    id: bottomBar
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    shop: screen.session.shop
                    inventory: screen.session.inventory
                    turns: screen.session.turns
                    selection: screen.session.selection
                }
                CurrencyBar {
                    anchors.right: bottomBar.left
                    anchors.rightMargin: 24
                    anchors.bottom: parent.bottom
                    currency: screen.session.currency
                    events: screen.session.events
                }
            }
        }
    }

    // The bottom band, phone: the carousel.
    Loader {
        id: phoneBottomBand
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        active: !screen.desktop
        sourceComponent: AnimatedEntry {
            alignment: Qt.point(0, 1)
            width: parent ? parent.width : 0
            Carousel {
                objectName: "carousel"
                width: parent.width
                onPageChanged: screen.showSwipeHint = false
                pages: [
                    Component {
                        Column {
                            spacing: 12
                            SwipeHint {
                                anchors.horizontalCenter: parent.horizontalCenter
                                visible: screen.showSwipeHint
                            }
                            TurnBar {
                                anchors.horizontalCenter: parent.horizontalCenter
                                session: screen.session
                            }
                        }
                    },
                    Component {
                        Column {
                            spacing: 12
                            CurrencyBar {
                                anchors.right: parent.right
                                currency: screen.session.currency
                                events: screen.session.events
                            }
                            BottomBar {
                                shop: screen.session.shop
                                inventory: screen.session.inventory
                                turns: screen.session.turns
                                selection: screen.session.selection
                            }
                        }
                    }
                ]
            }
        }
    }
}
