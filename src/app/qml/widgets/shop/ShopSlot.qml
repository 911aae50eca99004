import QtQuick
import Vorrald

// One slot of the shop: a blank line when empty, otherwise the piece with its price, at half
// opacity and deaf to the pointer when the player cannot afford it. A new piece drops in.
Item {
    id: shopSlot
    required property RoundSelection selection
    required property int slot
    required property string pieceId
    required property pieceView piece
    required property int price
    required property bool affordable
    required property string name
    property bool selected: false

    objectName: "shopSlot-" + slot
    Accessible.role: Accessible.Button
    Accessible.name: name
    // Reported disabled when its piece cannot be bought now.
    enabled: pieceId === "" || affordable

    BlankLine {
        anchors.centerIn: parent
        visible: shopSlot.pieceId === ""
    }

    // Keyed by the piece: a new piece in the slot replays its entrance.
    property string shownId: ""
    onPieceIdChanged: {
        entry.active = false
        shownId = pieceId
        entry.active = pieceId !== ""
    }
    Component.onCompleted: { shownId = pieceId; entry.active = pieceId !== "" }

    Loader {
        id: entry
        anchors.fill: parent
        active: false
        sourceComponent: AnimatedEntry {
            alignment: Qt.point(0, -1)
            width: shopSlot.width
            height: shopSlot.height
            PriceTag {
                width: shopSlot.width
                height: shopSlot.height
                price: shopSlot.price
                opacity: shopSlot.affordable ? 1 : 0.5
                Behavior on opacity { NumberAnimation { duration: 100 } }
                DraggablePiece {
                    width: shopSlot.width
                    height: shopSlot.height
                    piece: shopSlot.piece
                    selected: shopSlot.selected
                    reacts: shopSlot.affordable
                    onSelect: (pieceId) => shopSlot.selection.select(pieceId)
                    onHover: (pieceId) => shopSlot.selection.hover(pieceId)
                    onSound: (press) => press ? shopSlot.selection.playClick() : shopSlot.selection.playClickAlt()
                }
            }
        }
    }
}
