import QtQuick
import Vorrald

// The shop: its open slots (locked ones show a lock), a divider and the reroll button with its
// price; the upgrade tab while a level is left, with its price.
LabeledSurface {
    id: bar
    objectName: "shopBar"
    required property RoundShop shop
    required property RoundSelection selection
    readonly property real slotSize: Environment.isDesktop ? 64 : 56

    label: "Shop (Lv. " + (shop.level + 1) + ")"
    labelAccessibleName: label
    tooltip: Component {
        GameTooltip {
            titleText: "Shop"
            RichDescription {
                width: parent.width
                spans: KindCatalog.shopDescription
            }
        }
    }
    actions: SurfaceActionTab {
        visible: !bar.shop.maxed
        content: upgradeTab
        action: bar.shop.canUpgrade ? () => bar.shop.upgrade() : null
        accessibleName: "Upgrade shop, " + bar.shop.upgradePrice + " pawns"
        // The key is told on a desktop only: a phone has no keyboard play.
        tooltip: Environment.isDesktop ? upgradeTooltip : null
    }
    Component {
        id: upgradeTooltip
        GameTooltip { titleText: "Upgrade shop (U)" }
    }
    Component {
        id: rerollTooltip
        GameTooltip { titleText: "Reroll (R)" }
    }
    Component {
        id: upgradeTab
        UpgradeTabLabel { price: bar.shop.upgradePrice }
    }

    Row {
        spacing: 10
        Repeater {
            model: bar.shop.slots
            Item {
                id: cell
                required property int slot
                required property bool open
                required property string pieceId
                required property pieceView piece
                required property int price
                required property bool affordable
                required property bool selected
                required property string name
                width: bar.slotSize
                height: bar.slotSize
                Loader {
                    anchors.fill: parent
                    active: cell.open
                    sourceComponent: ShopSlot {
                        selection: bar.selection
                        slot: cell.slot
                        pieceId: cell.pieceId
                        piece: cell.piece
                        price: cell.price
                        affordable: cell.affordable
                        name: cell.name
                        selected: cell.selected
                    }
                }
                LockedSlot {
                    anchors.centerIn: parent
                    visible: !cell.open
                    accessibleName: cell.name
                }
            }
        }
        GameVerticalDivider { height: bar.slotSize }
        Item {
            width: bar.slotSize
            height: bar.slotSize
            PriceTag {
                anchors.centerIn: parent
                price: bar.shop.rerollPrice
                GameIconButton {
                    objectName: "rerollButton"
                    glyph: "\uf522"   // dice
                    size: 26
                    accessibleName: "Reroll, " + bar.shop.rerollPrice + " pawns"
                    action: bar.shop.canReroll ? () => bar.shop.reroll() : null
                    tooltip: Environment.isDesktop ? rerollTooltip : null
                }
            }
        }
    }
}
