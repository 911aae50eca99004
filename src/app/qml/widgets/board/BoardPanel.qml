import QtQuick
import Vorrald

// The round's board, full screen behind the bars: tile backgrounds, what stands on each tile (a
// piece, a drop target while a piece is dragged, a King movement target), the targets of the
// piece under the player's attention and its chain arrows, the enemies' forecast, in a pan-and-zoom
// area. The layout (visible tiles, extent, targets) comes from the round's board; this view only
// places it.
Item {
    id: panel
    objectName: "boardPanel"

    required property RoundBoard board
    required property RoundTurns turns
    required property RoundSelection selection
    required property RoundEventSignals events
    readonly property int extent: board.extent
    readonly property int span: 2 * extent + 1
    readonly property real tileSize: 72
    readonly property int centerX: board.centerX
    readonly property int centerY: board.centerY
    readonly property bool dragging: board.dragging
    readonly property bool running: turns.running
    // The piece last reported as hovered, by its tile.
    property string hoveredKey: ""
    readonly property alias cursor: tileCursor
    readonly property alias panArea: panArea
    // A tile's side as it shows, zoom included: labels too small to read there hide, and on a
    // phone a dragged piece takes that size.
    readonly property real shownTileSize: tileSize * panArea.shownScale
    Binding {
        target: DragDropProvider
        property: "pieceSize"
        value: Environment.isDesktop ? 72 : panel.shownTileSize
    }

    function hoverPiece(entered: bool, key: string) {
        const next = entered ? key : ""
        if (next === hoveredKey) return
        hoveredKey = next
        selection.hover(next)
    }

    // The board hears the round's flashes and effects once and hands each to its piece: one
    // listener per piece would convert every signal's arguments once per piece on the board.
    Connections {
        target: panel.events
        function onPieceFlashed(id, kind) {
            const piece = panel.pieceItem(id)
            if (piece) piece.flash(kind)
        }
        function onPieceEffectRaised(id, effect) {
            const piece = panel.pieceItem(id)
            if (piece) piece.raiseEffect(effect)
        }
    }
    function pieceItem(id: string): TileContentPiece {
        return pieces.itemAt(board.pieces.indexOf(id)) as TileContentPiece
    }

    PanArea {
        id: panArea
        anchors.fill: parent
        // The board square always spans half the smaller screen side on a desktop, and a phone's
        // width less its margins, whatever else is visible.
        contentScale: panel.span / Math.max(1, panel.board.size)
        sideShare: Environment.isDesktop ? 0.5 : 1
        sideMargin: Environment.isDesktop ? 0 : 12
        contentSide: panel.span * panel.tileSize
        onTapped: panel.selection.playClick()

        Item {
            id: origin
            objectName: "boardOrigin"
            x: panel.extent * panel.tileSize
            y: panel.extent * panel.tileSize

            // Tile squares, with what may be done on an empty tile: a drop target while a piece is
            // dragged, a King movement target between turns.
            Repeater {
                model: panel.board.tiles
                Item {
                    id: tileCell
                    required property string key
                    required property int coordX
                    required property int coordY
                    required property bool light
                    required property bool outer
                    required property int corners
                    required property bool placement
                    required property bool kingTarget
                    required property string name
                    objectName: "tile-" + key
                    x: (coordX - panel.centerX) * panel.tileSize
                    y: (coordY - panel.centerY) * panel.tileSize
                    width: panel.tileSize
                    height: panel.tileSize

                    Accessible.role: Accessible.Button
                    Accessible.name: name
                    Accessible.onPressAction: panel.board.selectTile(coordX, coordY)

                    TileBackground {
                        anchors.fill: parent
                        light: tileCell.light
                        outer: tileCell.outer
                        corners: tileCell.corners
                    }
                    Loader {
                        anchors.fill: parent
                        enabled: !panel.running
                        active: tileCell.placement && panel.dragging || tileCell.kingTarget && !panel.dragging
                        sourceComponent: tileCell.placement && panel.dragging ? dropTarget : movementTarget
                        Component {
                            id: dropTarget
                            TileContentDragTarget {
                                board: panel.board
                                coordX: tileCell.coordX
                                coordY: tileCell.coordY
                            }
                        }
                        Component {
                            id: movementTarget
                            TileContentMovement {
                                objectName: "kingTarget-" + tileCell.key
                                action: () => panel.board.selectTile(tileCell.coordX, tileCell.coordY)
                            }
                        }
                    }
                }
            }

            // What the enemies will do in the coming turn: under the pieces, so that it never hides
            // them or the targets of the piece under the player's attention.
            Repeater {
                model: panel.board.forecast
                ForecastMark {
                    objectName: "forecast-" + key
                    required property string key
                    tileSize: panel.tileSize
                    centerX: panel.centerX
                    centerY: panel.centerY
                }
            }

            // The pieces, each keyed by itself so that a moved piece glides to its new tile.
            Repeater {
                id: pieces
                model: panel.board.pieces
                TileContentPiece {
                    required property string key
                    required property int coordX
                    required property int coordY
                    required property bool isSelected
                    required property bool isFocused
                    objectName: "piece-" + key
                    pieceId: key
                    tileX: coordX - panel.centerX
                    tileY: coordY - panel.centerY
                    tileSize: panel.tileSize
                    shownScale: panArea.shownScale
                    tileSelected: isSelected
                    tileFocused: isFocused
                    enabled: !panel.running
                    action: () => panel.board.selectTile(coordX, coordY)
                    onHover: (entered) => panel.hoverPiece(entered, key)
                }
            }

            // The targets of the piece under the player's attention: one loader a tile, which
            // makes the targets the first time the tile has any and keeps them while they fade.
            Repeater {
                model: panel.board.tiles
                Loader {
                    id: targetCell
                    required property int coordX
                    required property int coordY
                    required property list<moveMark> moves
                    required property bool pulse
                    required property string pieceId
                    x: (coordX - panel.centerX) * panel.tileSize
                    y: (coordY - panel.centerY) * panel.tileSize
                    width: panel.tileSize
                    height: panel.tileSize
                    enabled: false
                    active: moves.length > 0 || item !== null
                    sourceComponent: TileForeground {
                        moves: targetCell.moves
                        pulse: targetCell.pulse
                        shownScale: panArea.shownScale
                        occupied: targetCell.pieceId !== ""
                    }
                }
            }

            Repeater {
                model: panel.board.arrows
                ChainArrow {
                    required property real posX
                    required property real posY
                    enabled: false
                    // Small enough to keep clear of the target labels of the tiles on either side.
                    width: panel.tileSize * 0.32
                    height: width
                    x: (posX - panel.centerX + 0.5) * panel.tileSize - width / 2
                    y: (posY - panel.centerY + 0.5) * panel.tileSize - height / 2
                }
            }

            TileCursor { id: tileCursor; board: panel.board; tileSize: panel.tileSize }
        }
    }
}
