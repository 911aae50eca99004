import QtQuick
import Vorrald

// One piece wherever pieces are drawn (board tiles, shop and inventory slots, the queue, a dragged
// piece), filling its size: the graphic, its rank at the top-left, its lasting effects down the
// right edge and its hit points along the bottom. The graphic tilts back while pressed and leans
// forward while hovered.
Item {
    id: widget
    // The piece to draw; an empty view (no id) draws nothing.
    property pieceView piece
    property bool selected: false
    property bool pressed: false
    property bool hovered: false
    property bool showRank: true
    property bool showEffects: true
    // How large one unit of the widget shows (the board's zoom): a rank or chips whose text would
    // show under `Theme.legibleText` units high hide (the detail panel shows them).
    property real shownScale: 1
    // A colour the piece's glyph is painted over in, as far as its alpha goes (a hit's flash).
    property color tint: "transparent"

    implicitWidth: 72
    implicitHeight: 72

    readonly property bool hasPiece: piece.id !== ""
    readonly property real unit: Math.min(width, height)
    readonly property real margin: Math.max(1, unit * 0.06)
    readonly property real barHeight: Math.max(3, Math.round(unit * 0.08))
    readonly property real rankSize: Math.max(8, unit * 0.24)
    readonly property real chipFontSize: Math.max(7, unit * 0.16)
    readonly property bool rankShown: showRank && hasPiece && piece.isPlayer
                                      && rankSize * shownScale >= Theme.legibleText
    readonly property bool effectsShown: showEffects && chipFontSize * shownScale >= Theme.legibleText

    visible: hasPiece

    AnimatedTopple {
        objectName: "pieceTopple"
        x: widget.unit * 0.14
        y: widget.showRank ? widget.unit * 0.2 : widget.unit * 0.1
        width: widget.width - 2 * x
        height: widget.height - y - widget.barHeight - 2.5 * widget.margin
        topple: widget.pressed ? -1 : widget.hovered && !widget.selected ? 1 : 0
        duration: widget.pressed ? 25 : 100
        PieceGraphic {
            anchors.fill: parent
            color: widget.piece.color
            icon: widget.piece.icon
            badge: widget.piece.badge
            tint: widget.tint
        }
    }

    PieceRank {
        objectName: "pieceRank"
        active: widget.rankShown
        x: widget.margin
        y: 0
        rank: widget.piece.rank
        pluses: widget.piece.xp
        size: widget.rankSize
    }

    PieceActiveEffects {
        objectName: "pieceEffects"
        visible: widget.effectsShown
        active: widget.effectsShown
        // The tile or slot under it takes the pointer.
        enabled: false
        anchors.right: parent.right
        anchors.top: parent.top
        effects: widget.piece.lastingEffects
        fontSize: widget.chipFontSize
        chipPadding: Math.max(1, widget.unit * 0.03)
        spacing: Math.max(1, widget.unit * 0.02)
    }

    PieceHpBar {
        objectName: "pieceHpBar"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: widget.margin
        width: widget.width * 0.8
        height: widget.barHeight
        hp: widget.piece.hp
        maxHp: widget.piece.maxHp
        shield: widget.piece.shield
    }
}
