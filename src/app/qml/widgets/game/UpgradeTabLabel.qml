import QtQuick
import Vorrald

// The content of an upgrade tab: up arrows, "Upgrade (", the price, a pawn and ")".
Row {
    property color foreground: Theme.ink
    property int price: 0
    spacing: 4
    TextIcon { anchors.verticalCenter: parent.verticalCenter; glyph: "\uf102"; color: parent.foreground }   // angles-up
    GameText { text: "Upgrade (" + parent.price; color: parent.foreground }
    TextIcon { anchors.verticalCenter: parent.verticalCenter; glyph: "\uf443"; color: parent.foreground }   // chess-pawn
    GameText { text: ")"; color: parent.foreground }
}
