import QtQuick
import Vorrald

// The inventory: its open slots (locked ones show a lock) and the upgrade tab while a level is
// left. It stays usable while a turn is played.
LabeledSurface {
    id: bar
    objectName: "inventoryBar"
    required property RoundInventory inventory
    required property RoundSelection selection
    readonly property real slotSize: Environment.isDesktop ? 64 : 56

    label: "Inventory (Lv. " + inventory.level + ")"
    tooltip: Component {
        GameTooltip {
            titleText: "Inventory"
            RichDescription {
                width: parent.width
                spans: KindCatalog.inventoryDescription
            }
        }
    }
    actions: SurfaceActionTab {
        visible: !bar.inventory.maxed
        content: upgradeTab
        action: bar.inventory.canUpgrade ? () => bar.inventory.upgrade() : null
        accessibleName: "Upgrade inventory, " + bar.inventory.upgradePrice + " pawns"
        // The key is told on a desktop only: a phone has no keyboard play.
        tooltip: Environment.isDesktop ? upgradeTooltip : null
    }
    Component {
        id: upgradeTooltip
        GameTooltip { titleText: "Upgrade inventory (I)" }
    }
    Component {
        id: upgradeTab
        UpgradeTabLabel { price: bar.inventory.upgradePrice }
    }

    Row {
        spacing: 10
        // Clear of the label's tab, which would cover the first piece's rank.
        topPadding: 8
        Repeater {
            model: bar.inventory.slots
            Item {
                id: cell
                required property int slot
                required property bool open
                required property string pieceId
                required property pieceView piece
                required property bool accepts
                required property string name
                width: bar.slotSize
                height: bar.slotSize
                Loader {
                    anchors.fill: parent
                    active: cell.open
                    sourceComponent: InventorySlot {
                        inventory: bar.inventory
                        selection: bar.selection
                        slot: cell.slot
                        pieceId: cell.pieceId
                        piece: cell.piece
                        acceptable: cell.accepts
                        name: cell.name
                    }
                }
                LockedSlot {
                    anchors.centerIn: parent
                    visible: !cell.open
                    accessibleName: cell.name
                }
            }
        }
    }
}
