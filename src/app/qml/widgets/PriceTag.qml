import QtQuick
import Vorrald

// Its content with a small white badge at the top-right corner holding the price in bold pawn
// orange. The badge ignores the pointer (it has no handler of its own).
Item {
    id: tag
    property int price: 0
    default property alias content: holder.data

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder
        anchors.fill: parent
    }
    Rectangle {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.rightMargin: -width / 4
        anchors.topMargin: -height / 4
        width: priceText.implicitWidth + 10
        height: priceText.implicitHeight + 2
        radius: height / 2
        color: Qt.rgba(1, 1, 1, 0.75)
        GameText {
            id: priceText
            anchors.centerIn: parent
            text: tag.price
            color: Theme.pawn
            font.weight: Font.Bold
            font.pixelSize: 14
        }
    }
}
