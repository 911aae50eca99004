pragma ComponentBehavior: Bound
import QtQuick
import Vorrald

// The player's families: each family's kinds in rank order, an arrow between one rank and the
// next.
CatalogSection {
    id: catalog
    objectName: "playerPiecesCatalog"
    label: "Player Pieces"
    explanation: ["During the game, pieces can be acquired from the shop or through summoning effects",
                  "Pieces of the same type can be merged, eventually promoting the piece into one of the following rank"]
    property string selectedName
    signal chosen(string kindName)

    Repeater {
        model: KindCatalog.playerFamilies
        Item {
            id: family
            required property list<string> modelData
            implicitWidth: ranks.implicitWidth
            readonly property bool spaceBefore: true
            implicitHeight: ranks.implicitHeight + 8
            Row {
                id: ranks
                Repeater {
                    model: family.modelData
                    Row {
                        id: rank
                        required property string modelData
                        required property int index
                        Rectangle {
                            visible: rank.index > 0
                            width: 14
                            height: kindButton.height
                            color: Theme.dim
                            TextIcon {
                                anchors.centerIn: parent
                                glyph: "\uf0da"
                                color: "white"
                                size: 12
                            }
                        }
                        PieceKindButton {
                            id: kindButton
                            kindName: rank.modelData
                            isSelected: catalog.selectedName === rank.modelData
                            onChosen: (name) => catalog.chosen(name)
                        }
                    }
                }
            }
        }
    }
}
