import QtQuick
import Vorrald

// One entry of the turn schedule as a small square of its icon in its colour (filled with the
// colour when it is the current turn). A turn that expands the board has a blue border and an
// up-arrow badge. It has no action: it exists for its hover sound and its tooltip.
GameButton {
    id: chip
    // The turn: its name, kind (a RoundTurns.Kind), colour, whether the board
    // expands when it begins, its wave points (-1 when it brings no wave) and its description.
    property string turnName
    property int kind: RoundTurns.Simple
    property color turnColor: Theme.ink
    property bool expandsBoard: false
    property int wavePoints: -1
    property description description
    property bool current: false
    // The turn's number, for its accessible name.
    property int turnNumber: 0

    readonly property bool lit: hovered || pressed
    readonly property real side: Environment.isDesktop ? 36 : 44

    isEnabled: true
    implicitWidth: side
    implicitHeight: side
    accessibleName: (current ? "Current turn: " : "Coming turn " + turnNumber + ": ") + turnName
                    + (expandsBoard ? ", the board expands" : "")

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: chip.current ? chip.turnColor : chip.lit ? Theme.alpha(chip.turnColor, 0.15) : "transparent"
        border.color: Theme.accent
        border.width: chip.expandsBoard ? 2 : 0
        Behavior on color { ColorAnimation { duration: 50 } }
    }

    AnimatedTopple {
        anchors.centerIn: parent
        width: icon.width
        height: icon.height
        topple: chip.lit ? 1 : 0
        TurnIcon {
            id: icon
            kind: chip.kind
            size: chip.side * 0.5
            color: chip.current ? Theme.alpha(Theme.surface, chip.lit ? 0.85 : 1) : chip.turnColor
        }
    }

    // The expand badge: an up arrow in a circle on a surface-coloured disc, over the top-right corner.
    Rectangle {
        visible: chip.expandsBoard
        objectName: "expandBadge"
        width: chip.side * 0.5
        height: width
        radius: width / 2
        x: chip.width - width * 0.7
        y: -height * 0.3
        color: Theme.surface
        TextIcon {
            anchors.centerIn: parent
            glyph: "\uf0aa"   // circle-arrow-up
            size: parent.width * 0.8
            color: Theme.accent
        }
    }

    tooltip: Component {
        // A tooltip's look, with the turn's own icon in its title (a wave's is three skulls).
        Surface {
            width: TooltipProvider.width
            implicitHeight: column.implicitHeight + 2 * padding
            Column {
                id: column
                width: parent.width
                spacing: 8
                Item {
                    width: parent.width
                    height: Math.max(titleRow.implicitHeight, category.implicitHeight)
                    Row {
                        id: titleRow
                        spacing: 6
                        TurnIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            kind: chip.kind
                            size: Theme.textSize
                            color: chip.turnColor
                        }
                        GameText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: chip.turnName
                            color: chip.turnColor
                            font.weight: Font.Bold
                        }
                    }
                    GameText {
                        id: category
                        anchors.right: parent.right
                        text: "Turn"
                        color: Theme.muted
                    }
                }
                RichDescription {
                    width: parent.width
                    spans: chip.description
                    fontSize: 16
                    fontWeight: Font.Medium
                }
                Row {
                    visible: chip.wavePoints >= 0
                    GameText { text: "Wave points: "; font.pixelSize: 16 }
                    GameText { text: chip.wavePoints; color: Theme.dim; font.pixelSize: 16 }
                }
                GameText {
                    visible: chip.expandsBoard
                    text: "The board expands!"
                    color: Theme.accent
                    font.pixelSize: 16
                }
            }
        }
    }

    // The icon of a turn's kind: a small dot for peace, three skulls in a pyramid for a wave, one
    // skull for the boss, a crown for the end.
    component TurnIcon: Item {
        id: turnIcon
        property int kind: RoundTurns.Simple
        property real size: Theme.textSize
        property color color: Theme.ink
        readonly property bool wave: kind === RoundTurns.Wave
        implicitWidth: wave ? pyramid.implicitWidth : single.implicitWidth
        implicitHeight: wave ? pyramid.implicitHeight : single.implicitHeight
        width: implicitWidth
        height: implicitHeight

        TextIcon {
            id: single
            visible: !turnIcon.wave
            anchors.centerIn: parent
            glyph: turnIcon.kind === RoundTurns.Boss ? "\uf54c" : turnIcon.kind === RoundTurns.Final ? "\uf521" : "\uf111"
            size: turnIcon.kind === RoundTurns.Simple ? turnIcon.size * 0.4 : turnIcon.size
            color: turnIcon.color
            // A dot keeps the line's height, so that every chip's title lines up.
            height: turnIcon.size
        }
        Column {
            id: pyramid
            visible: turnIcon.wave
            anchors.centerIn: parent
            spacing: -turnIcon.size * 0.12
            TextIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                glyph: "\uf54c"
                size: turnIcon.size * 0.55
                color: turnIcon.color
            }
            Row {
                spacing: turnIcon.size * 0.06
                TextIcon { glyph: "\uf54c"; size: turnIcon.size * 0.55; color: turnIcon.color }
                TextIcon { glyph: "\uf54c"; size: turnIcon.size * 0.55; color: turnIcon.color }
            }
        }
    }
}
