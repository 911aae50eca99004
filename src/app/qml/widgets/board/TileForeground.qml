import QtQuick
import Vorrald

// The targets of the active piece on one tile: a translucent white box tinted by diagonal bands,
// one per move in its colour (grey when invalid), pulsing when the first move is valid, with each
// move's strength and icon in the middle.
Item {
    id: foreground
    property list<moveMark> moves
    property bool pulse: false
    // How large one unit shows, zoom included: the labels hide when their text would show under
    // `Theme.legibleText` units high.
    property real shownScale: 1
    // A piece stands on the tile: the labels keep to its upper edge, smaller, clear of the piece's
    // glyph (its rank and chips sit in the corners).
    property bool occupied: false

    readonly property bool shown: moves.length > 0
    opacity: shown ? 1 : 0
    scale: shown ? 1 : 0.8
    visible: opacity > 0
    Behavior on opacity { NumberAnimation { duration: 200; easing.type: foreground.shown ? Easing.OutCubic : Easing.InCubic } }
    Behavior on scale { NumberAnimation { duration: 200; easing.type: foreground.shown ? Easing.OutCubic : Easing.InCubic } }

    // The last moves shown, kept while the tile fades out.
    property list<moveMark> drawn
    onMovesChanged: if (moves.length > 0) drawn = moves

    Rectangle {
        anchors.fill: parent
        color: "#44FFFFFF"
    }
    Canvas {
        id: bands
        anchors.fill: parent
        opacity: 0.45
        property list<moveMark> moves: foreground.drawn
        onMovesChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            const s = width
            ctx.reset()
            const n = moves.length
            for (let i = 0; i < n; ++i) {
                // The band between the diagonals x + y = 2s i / n and x + y = 2s (i + 1) / n.
                const a = 2 * s * i / n, b = 2 * s * (i + 1) / n
                ctx.beginPath()
                ctx.moveTo(Math.min(a, s), Math.max(0, a - s))
                ctx.lineTo(Math.max(0, a - s), Math.min(a, s))
                if (a < s && b > s) ctx.lineTo(0, s)
                ctx.lineTo(Math.max(0, b - s), Math.min(b, s))
                ctx.lineTo(Math.min(b, s), Math.max(0, b - s))
                if (a < s && b > s) ctx.lineTo(s, 0)
                ctx.closePath()
                ctx.fillStyle = moves[i].color
                ctx.fill()
            }
        }
    }
    Pulse { id: pulseValue }
    Rectangle {
        anchors.fill: parent
        color: "transparent"
        visible: foreground.pulse
        readonly property real v: 0.5 - 0.5 * Math.cos(Math.PI * pulseValue.value)
        border.color: Qt.rgba(1, 1, 1, 0.5 + 0.5 * v)
        border.width: 1 + 3 * v
    }
    Column {
        id: labels
        anchors.horizontalCenter: parent.horizontalCenter
        y: foreground.occupied ? 1 : (parent.height - height) / 2
        transformOrigin: foreground.occupied ? Item.Top : Item.Center
        visible: 20 * scale * foreground.shownScale >= Theme.legibleText
        scale: Math.min(foreground.occupied ? 0.6 : 1, (foreground.width - 8) / Math.max(1, implicitWidth),
                        (foreground.height - 8) / Math.max(1, implicitHeight))
        Repeater {
            model: foreground.drawn
            ComplexShadow {
                id: label
                required property moveMark modelData
                anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
                color: "white"
                foreground: label.modelData.color
                content: Component {
                    Row {
                        id: mark
                        property color foreground
                        // The labels read their move from here: one reach outside the component.
                        readonly property moveMark move: label.modelData
                        spacing: 2
                        GameText {
                            visible: mark.move.strength !== 0
                            text: mark.move.strength
                            color: parent.foreground
                            font.weight: Theme.heaviest
                            font.pixelSize: 20
                        }
                        TextIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            icon: mark.move.icon
                            color: parent.foreground
                            size: 20
                        }
                    }
                }
            }
        }
    }
}
