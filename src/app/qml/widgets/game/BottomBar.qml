import QtQuick
import Vorrald

// The shop over the inventory, centred at the bottom. Between turns the shop stands above the
// inventory; while a turn is played it sinks behind it and fades out.
Item {
    id: bottom
    required property RoundShop shop
    required property RoundInventory inventory
    required property RoundTurns turns
    required property RoundSelection selection
    readonly property bool shopShown: turns.isPlanning

    implicitWidth: Math.max(shopBar.implicitWidth, inventoryBar.implicitWidth)
    implicitHeight: inventoryBar.implicitHeight + shopBar.implicitHeight + 12
    width: implicitWidth
    height: implicitHeight

    ShopBar {
        id: shopBar
        shop: bottom.shop
        selection: bottom.selection
        anchors.horizontalCenter: parent.horizontalCenter
        y: bottom.shopShown ? 0 : bottom.height - height
        opacity: bottom.shopShown ? 1 : 0
        enabled: bottom.shopShown
        Behavior on y { NumberAnimation { duration: 200; easing.type: bottom.shopShown ? Easing.OutBack : Easing.InBack } }
        Behavior on opacity { NumberAnimation { duration: 200; easing.type: bottom.shopShown ? Easing.OutBack : Easing.InBack } }
    }
    InventoryBar {
        id: inventoryBar
        inventory: bottom.inventory
        selection: bottom.selection
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
    }
}
