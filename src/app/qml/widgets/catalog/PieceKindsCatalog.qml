pragma ComponentBehavior: Bound
import QtQuick
import Vorrald

// A list of kinds as buttons, in the catalogue's order.
CatalogSection {
    id: catalog
    property list<string> kindNames
    property string selectedName
    signal chosen(string kindName)

    Repeater {
        model: catalog.kindNames
        Item {
            required property string modelData
            readonly property bool spaceBefore: true
            implicitWidth: kindButton.implicitWidth
            implicitHeight: kindButton.implicitHeight + 8
            PieceKindButton {
                id: kindButton
                kindName: parent.modelData
                isSelected: catalog.selectedName === parent.modelData
                onChosen: (name) => catalog.chosen(name)
            }
        }
    }
}
