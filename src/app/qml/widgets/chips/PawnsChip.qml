import QtQuick
import Vorrald

// A number of pawns, in pawn orange, with the currency explained in its tooltip.
GameChip {
    id: chip
    property int pawns: 0
    color: Theme.pawn

    content: Component {
        Row {
            property color foreground: chip.color
            spacing: 4
            GameText { text: chip.pawns; color: parent.foreground; font.weight: Theme.heaviest; font.pixelSize: chip.fontSize }
            TextIcon { anchors.verticalCenter: parent.verticalCenter; glyph: "\uf443"; color: parent.foreground; size: chip.fontSize }
        }
    }

    tooltip: Component {
        GameTooltip {
            titleIcon: KindCatalog.pawnsIcon
            titleText: "Pawns"
            titleColor: Theme.pawn
            category: "Currency"
            RichDescription {
                width: parent.width
                spans: KindCatalog.pawnsDescription
            }
        }
    }
}
