import QtQuick
import Vorrald

// Every effect of the game as a named chip, in the catalogue's order.
CatalogSection {
    objectName: "effectsCatalog"
    label: "Effects"
    explanation: ["Effects can be applied by pieces during their turn",
                  "An effect can target allies, enemies, or tiles"]
    Repeater {
        model: KindCatalog.effectNames
        Item {
            required property string modelData
            readonly property bool spaceBefore: true
            implicitWidth: chip.implicitWidth
            implicitHeight: chip.implicitHeight + 8
            EffectChip {
                id: chip
                objectName: "catalogEffect-" + parent.modelData
                effect: KindCatalog.effect(parent.modelData)
                showName: true
            }
        }
    }
}
