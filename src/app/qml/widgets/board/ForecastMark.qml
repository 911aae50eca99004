import QtQuick
import Vorrald

// One step of an enemy's coming turn, drawn under the pieces in the enemy red: a walk is a thin
// arrow from tile to tile; a strike is a thin line to the tile struck and a frame around it, which
// the piece standing there leaves visible.
Item {
    id: mark
    required property int kind
    required property int fromX
    required property int fromY
    required property int toX
    required property int toY
    required property real tileSize
    required property int centerX
    required property int centerY

    readonly property real dx: (toX - fromX) * tileSize
    readonly property real dy: (toY - fromY) * tileSize
    readonly property real length: Math.sqrt(dx * dx + dy * dy)
    readonly property bool strike: kind === RoundBoard.Strike

    // The origin sits on the centre of the tile the step starts from.
    x: (fromX - centerX + 0.5) * tileSize
    y: (fromY - centerY + 0.5) * tileSize
    enabled: false

    Item {
        rotation: Math.atan2(mark.dy, mark.dx) * 180 / Math.PI
        transformOrigin: Item.TopLeft
        Rectangle {
            // A strike's line stops at the frame; a walk's at the arrow head.
            width: Math.max(0, mark.length - (mark.strike ? mark.tileSize * 0.45 : mark.tileSize * 0.2))
            height: 3
            y: -height / 2
            radius: height / 2
            color: Theme.enemy
            opacity: mark.strike ? 0.55 : 0.8
        }
        TextIcon {
            visible: !mark.strike
            x: mark.length - mark.tileSize * 0.3
            y: -height / 2
            glyph: "\uf0da"   // caret-right
            size: mark.tileSize * 0.3
            color: Theme.enemy
            opacity: 0.8
        }
    }
    Rectangle {
        visible: mark.strike
        x: mark.dx - width / 2
        y: mark.dy - height / 2
        width: mark.tileSize - 8
        height: width
        radius: 10
        color: Theme.alpha(Theme.enemy, 0.12)
        border.width: 3
        border.color: Theme.alpha(Theme.enemy, 0.8)
    }
}
