import QtQuick
import Vorrald

// The keyboard's tile cursor: an ink ring, with a white halo so that it reads on every tile, on
// one tile of the board. It shows once the arrows or Enter are first used, starting on the board's
// centre, and never leaves the board's square (which grows during a round). A screen reader hears
// its tile's own name.
Item {
    id: cursor
    objectName: "tileCursor"
    required property RoundBoard board
    required property real tileSize
    property bool shown: false
    // Where the player sent it; the tile shown is the board's nearest to it.
    property point wanted: Qt.point(0, 0)
    readonly property point tile: KeyboardPlay.nearestBoardTile(wanted, board.centerX, board.centerY, board.size)
    onTileChanged: board.cursorTile = tile

    // Moves by one tile; the first use only shows the cursor where it stands.
    function move(dx, dy) {
        if (!shown) {
            show()
            return
        }
        wanted = Qt.point(tile.x + dx, tile.y + dy)
    }
    function show() {
        if (shown) return
        wanted = Qt.point(board.centerX, board.centerY)
        shown = true
    }

    visible: shown
    enabled: false
    x: (tile.x - board.centerX) * tileSize
    y: (tile.y - board.centerY) * tileSize
    width: tileSize
    height: tileSize
    Behavior on x { NumberAnimation { duration: 80; easing.type: Easing.OutCubic } }
    Behavior on y { NumberAnimation { duration: 80; easing.type: Easing.OutCubic } }

    // Read as a text: the desktop accessibility bridge gives a cursor role no place on screen. It
    // joins the tree as it shows, so that the bridge learns its place afresh.
    Accessible.role: Accessible.StaticText
    Accessible.ignored: !shown
    Accessible.name: board.cursorName

    Rectangle {
        anchors.fill: parent
        anchors.margins: 1
        radius: 10
        color: "transparent"
        border.color: "white"
        border.width: 7
        opacity: 0.8
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 3
        radius: 8
        color: "transparent"
        border.color: Theme.ink
        border.width: 4
    }
}
