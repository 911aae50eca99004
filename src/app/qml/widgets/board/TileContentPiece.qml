import QtQuick
import Vorrald

// A piece on its tile: taps select it, hovering focuses it. It flashes red, green or blue when hit,
// healed or shielded, floats the icon of an effect it gains, glides to a new tile over 300 ms
// (toppling while it moves) and drops in from above when it first appears.
GameButton {
    id: tile
    required property pieceView piece
    required property string pieceId
    // Where the piece is drawn, in tiles from the board's centre.
    required property real tileX
    required property real tileY
    property real tileSize: 72
    // How large one unit shows, zoom included (labels too small to read hide).
    property real shownScale: 1

    readonly property bool moving: glideX.running || glideY.running
    property bool tileSelected: false
    property bool tileFocused: false
    selected: tileSelected && !moving
    focused: tileFocused && !moving
    isEnabled: true

    // The turn's animations keep pace with the battle speed.
    readonly property int pace: SettingsProvider.battleSpeed
    property real drawnX: tileX * tileSize
    property real drawnY: tileY * tileSize
    Behavior on drawnX { NumberAnimation { id: glideX; duration: 300 / tile.pace; easing.type: Easing.InOutCirc } }
    Behavior on drawnY { NumberAnimation { id: glideY; duration: 300 / tile.pace; easing.type: Easing.InOutCirc } }
    x: drawnX
    y: drawnY
    width: tileSize
    height: tileSize

    property color overlayColor: "transparent"
    // How far the piece is painted over in `overlayColor`: it rises over a flash, then the piece
    // shows again in its own colours.
    property real flashAmount: 0
    // The last effect gained (invalid before the first).
    property effectKind lastEffect

    // `kind` is a RoundEventSignals.Flash.
    function flash(kind) {
        tile.overlayColor = kind === RoundEventSignals.Damage ? "#C63333" : kind === RoundEventSignals.Heal ? "#29A23A" : "#27A1DE"
        flashAnimation.restart()
    }
    // An effect gained or strengthened, as the catalogue gives it.
    function raiseEffect(effect) {
        tile.lastEffect = effect
        effectFloat.restart()
    }
    SequentialAnimation {
        id: flashAnimation
        NumberAnimation { target: tile; property: "flashAmount"; from: 0; to: 1; duration: 100 / tile.pace }
        PropertyAction { target: tile; property: "flashAmount"; value: 0 }
    }
    NumberAnimation {
        id: effectFloat
        target: effectLayer
        property: "v"
        from: 0
        to: 1
        duration: 500 / tile.pace
        easing.type: Easing.OutCubic
    }

    AnimatedEntry {
        anchors.fill: parent
        alignment: Qt.point(0, -1)
        distance: 32
        duration: 200 / tile.pace

        AnimatedTopple {
            width: tile.width
            height: tile.height
            topple: tile.moving ? 2 : 0
            duration: 100 / tile.pace

            Item {
                id: effectLayer
                anchors.fill: parent
                property real v: 1
                visible: tile.lastEffect.valid && effectFloat.running
                Rectangle {
                    anchors.fill: parent
                    color: tile.lastEffect.color
                    opacity: 0.25 - 0.25 * effectLayer.v
                }
                TextIcon {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -32 * effectLayer.v
                    icon: tile.lastEffect.icon
                    color: tile.lastEffect.color
                    size: 36
                    opacity: 0.5 - 0.5 * effectLayer.v
                }
            }
            PieceWidget {
                id: widget
                anchors.fill: parent
                anchors.margins: 4
                piece: tile.piece
                selected: tile.selected
                pressed: tile.pressed
                hovered: tile.focused || tile.hovered
                showRank: true
                showEffects: true
                shownScale: tile.shownScale
                tint: Qt.rgba(tile.overlayColor.r, tile.overlayColor.g, tile.overlayColor.b, tile.flashAmount)
            }
            Rectangle {
                anchors.fill: parent
                color: "transparent"
                radius: 4
                border.color: Theme.ink
                border.width: tile.pressed ? 4 : tile.selected ? 3 : 2
                opacity: tile.selected || tile.pressed || tile.focused || tile.hovered ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 50 } }
                Behavior on border.width { NumberAnimation { duration: 50 } }
            }
        }
    }
}
