import QtQuick
import Vorrald

// A piece kind: its graphic and its name, in ink. The tooltip gives its summary and description.
GameChip {
    id: chip
    // The piece kind as the catalogue gives it (KindCatalog.piece(name)).
    property pieceKind piece
    property int fontWeight: Theme.textWeight
    color: Theme.ink

    content: Component {
        Row {
            property color foreground: chip.color
            spacing: 4
            TextIcon {
                anchors.verticalCenter: parent.verticalCenter
                icon: chip.piece.icon
                color: parent.foreground
                size: chip.fontSize
            }
            GameText {
                text: chip.piece.name
                color: parent.foreground
                font.pixelSize: chip.fontSize
                font.weight: chip.fontWeight
            }
        }
    }

    tooltip: Component {
        GameTooltip {
            titleIcon: chip.piece.icon
            titleText: chip.piece.name
            titleColor: chip.piece.color
            category: "Piece"
            GameText {
                width: parent.width
                wrapMode: Text.Wrap
                text: chip.piece.summary
            }
            RichDescription {
                visible: chip.piece.hasDescription
                width: parent.width
                spans: chip.piece.description
            }
        }
    }
}
