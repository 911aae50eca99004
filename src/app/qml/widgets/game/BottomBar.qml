import QtQuick
import Vorrald

// The shop over the inventory, centred at the bottom. Between turns the shop stands above the
// inventory; while a turn is played it sinks behind it and fades out.
Item {
    id: bottom
    required property RoundSession session
    readonly property bool shopShown: session.turns.isPlanning

    implicitWidth: Math.max(shop.implicitWidth, inventory.implicitWidth)
    implicitHeight: inventory.implicitHeight + shop.implicitHeight + 12
    width: implicitWidth
    height: implicitHeight

    ShopBar {
        id: shop
        session: bottom.session
        anchors.horizontalCenter: parent.horizontalCenter
        y: bottom.shopShown ? 0 : bottom.height - height
        opacity: bottom.shopShown ? 1 : 0
        enabled: bottom.shopShown
        Behavior on y { NumberAnimation { duration: 200; easing.type: bottom.shopShown ? Easing.OutBack : Easing.InBack } }
        Behavior on opacity { NumberAnimation { duration: 200; easing.type: bottom.shopShown ? Easing.OutBack : Easing.InBack } }
    }
    InventoryBar {
        id: inventory
        session: bottom.session
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
    }
}
