pragma ComponentBehavior: Bound
import QtQuick
import Vorrald

// A kind's moves drawn around it: a square board of white tiles, the kind's picture in the middle
// and, on every tile a move reaches, the board's target look for those moves. The board is drawn at
// the game board's tile size and scaled to fit its width.
Item {
    id: board
    property string kindName

    readonly property kindMovePattern pattern: KindCatalog.movePattern(kindName)
    readonly property pieceKind kind: KindCatalog.pieceKind(kindName)
    readonly property int radius: pattern.radius || 3
    readonly property int side: 2 * radius + 1
    readonly property real tileSize: 72
    readonly property real gap: 4
    readonly property real drawnSize: side * tileSize + (side - 1) * gap

    implicitHeight: width

    Item {
        id: grid
        objectName: "movePatternGrid"
        property int side: board.side
        width: board.drawnSize
        height: board.drawnSize
        scale: board.width / board.drawnSize
        transformOrigin: Item.TopLeft

        Repeater {
            model: board.side * board.side
            Rectangle {
                required property int index
                x: (index % board.side) * (board.tileSize + board.gap)
                y: Math.floor(index / board.side) * (board.tileSize + board.gap)
                width: board.tileSize
                height: board.tileSize
                radius: 10
                color: "white"
            }
        }
        PieceGraphic {
            x: board.radius * (board.tileSize + board.gap) + 8
            y: x
            width: board.tileSize - 16
            height: width
            color: board.kind.color
            icon: board.kind.icon
            badge: board.kind.badge
        }
        Repeater {
            model: board.pattern.tiles
            TileForeground {
                required property patternTile modelData
                x: modelData.column * (board.tileSize + board.gap)
                y: modelData.row * (board.tileSize + board.gap)
                width: board.tileSize
                height: board.tileSize
                moves: modelData.moves
            }
        }
    }
}
