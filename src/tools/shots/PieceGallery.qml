import QtQuick
import Vorrald
import VorraldShots

// The piece views, for the screenshot tool only: pieces of every rank on tiles, enemies and the
// boss, one hurt piece in every size and state, and two detail panels.
Window {
    id: window
    width: 1920
    height: 1080
    color: "black"

    onWidthChanged: GameMediaQueryProvider.setWindowSize(width, height)
    onHeightChanged: GameMediaQueryProvider.setWindowSize(width, height)
    Component.onCompleted: GameMediaQueryProvider.setWindowSize(width, height)

    // A piece view as the game screen builds it: the kind at full health unless told otherwise.
    function pieceOf(name, state) {
        return PieceMaker.piece(name, state || {})
    }

    readonly property var hurt: pieceOf("Castle", {
        hp: 3, maxHp: 6, shield: 2, xp: 2,
        effects: [{ effect: "Poison", strength: 3 }, { effect: "Protected", strength: 1 }, { effect: "Damage", strength: 2 }] })

    component Tile: Rectangle {
        property var piece
        property string caption: piece ? piece.name : ""
        property bool pressed: false
        property bool hovered: false
        property bool selected: false
        property bool showRank: true
        property bool showEffects: true
        property real size: 72
        width: size
        height: size
        radius: 6
        color: selected ? Theme.alpha(Theme.accent, 0.25) : Qt.rgba(1, 1, 1, 0.55)
        border.color: Theme.ink
        border.width: pressed ? 2 : selected ? 1 : 0
        PieceWidget {
            anchors.fill: parent
            piece: parent.piece
            pressed: parent.pressed
            hovered: parent.hovered
            selected: parent.selected
            showRank: parent.showRank
            showEffects: parent.showEffects
        }
        GameText {
            anchors.top: parent.bottom
            anchors.topMargin: 4
            anchors.horizontalCenter: parent.horizontalCenter
            text: parent.caption
            font.pixelSize: 13
            color: Theme.ink
        }
    }

    component Heading: GameText {
        font.pixelSize: 22
        font.weight: Font.Bold
    }

    GameScaffold {
        anchors.fill: parent

        Column {
            x: 40
            y: 32
            spacing: 22

            Heading { text: "Player pieces, by family" }
            Grid {
                columns: 6
                columnSpacing: 22
                rowSpacing: 34
                Repeater {
                    model: ["Scout", "Archer", "Cannon", "Rook", "Castle", "Stronghold",
                            "Bishop", "Cardinal", "Patriarch", "Minstrel", "Bard", "Muse",
                            "Grain", "Fish", "Cow", "Herbalist", "Apothecary", "Witch"]
                    Tile {
                        required property string modelData
                        piece: window.pieceOf(modelData)
                    }
                }
            }

            Heading { topPadding: 14; text: "Special pieces" }
            Row {
                spacing: 22
                Repeater {
                    model: ["King", "Flag", "Lasso Spell", "Tornado Spell", "Wall", "Obstacle"]
                    Tile {
                        required property string modelData
                        piece: window.pieceOf(modelData)
                    }
                }
            }

            Heading { topPadding: 14; text: "Enemies and the boss" }
            Row {
                spacing: 22
                Repeater {
                    model: ["Frog", "Lance", "Sling", "Crab", "False King"]
                    Tile {
                        required property string modelData
                        piece: window.pieceOf(modelData, modelData === "False King"
                            ? { hp: 7, effects: [{ effect: "Regrowth", strength: 2 }] } : {})
                    }
                }
            }
        }

        Column {
            x: 640
            y: 32
            spacing: 22

            Heading { text: "A hurt piece: shield, experience and lasting effects" }
            Row {
                spacing: 26
                Tile { piece: window.hurt; caption: "normal" }
                Tile { piece: window.hurt; caption: "hovered"; hovered: true }
                Tile { piece: window.hurt; caption: "pressed"; pressed: true }
                Tile { piece: window.hurt; caption: "selected"; selected: true; hovered: true }
                Tile { piece: window.hurt; caption: "shop slot"; size: 64 }
                Tile { piece: window.hurt; caption: "queue"; size: 40; showRank: false; showEffects: false }
                Tile { piece: window.pieceOf("Frog", { hp: 1, shield: 1 }); caption: "hurt enemy"; size: 40; showRank: false; showEffects: false }
            }

            Row {
                topPadding: 30
                spacing: 32
                Surface {
                    width: 520
                    PieceDetail {
                        width: 520 - 32
                        kind: KindCatalog.pieceKind("Castle")
                        piece: window.hurt
                    }
                }
                Surface {
                    width: 560
                    PieceDetail {
                        width: 560 - 32
                        kind: KindCatalog.pieceKind("False King")
                        showDescription: true
                    }
                }
            }
            Row {
                spacing: 32
                Surface {
                    width: 520
                    PieceDetail {
                        width: 520 - 32
                        kind: KindCatalog.pieceKind("King")
                        showDescription: true
                    }
                }
                Surface {
                    width: 560
                    PieceDetail {
                        width: 560 - 32
                        kind: KindCatalog.pieceKind("Flag")
                        showDescription: true
                    }
                }
            }
        }
    }

    RootOverlay {
        anchors.fill: parent
    }
}
