pragma ComponentBehavior: Bound
import QtQuick
import Vorrald

// What there is to know about a piece kind, or a piece of it: name, hit points and rank, its
// lasting effects, its role (with `showDescription`), its special traits, and what it costs, pays,
// promotes to and applies with its moves. Stretches to its width.
Item {
    id: detail
    // The kind, as KindCatalog.pieceKind gives it.
    property pieceKind kind
    // A piece of that kind, or an empty view to show the kind alone.
    property pieceView piece
    readonly property bool hasPiece: piece.id !== ""
    property bool showDescription: false

    readonly property bool isPlayer: kind.isPlayer
    readonly property int hp: hasPiece ? piece.hp : kind.maxHp
    readonly property int maxHp: hasPiece ? piece.maxHp : kind.maxHp
    readonly property list<effectKind> moveEffects: kind.moveEffects

    implicitWidth: 420
    implicitHeight: column.implicitHeight

    function escaped(text) {
        return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }

    Column {
        id: column
        width: detail.width
        spacing: 8

        Item {
            width: detail.width
            height: Math.max(header.implicitHeight, rankColumn.implicitHeight)

            Row {
                id: header
                spacing: 10
                PieceGraphic {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 52
                    height: 52
                    color: detail.kind.color
                    icon: detail.kind.icon
                    badge: detail.kind.badge
                }
                Column {
                    spacing: 2
                    GameText {
                        objectName: "pieceName"
                        text: detail.kind.name
                        color: detail.isPlayer ? Theme.ink : Theme.enemy
                        font.pixelSize: 26
                        font.weight: Font.Bold
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    Row {
                        spacing: 6
                        GameText {
                            objectName: "pieceHp"
                            anchors.verticalCenter: parent.verticalCenter
                            text: detail.hp
                            Accessible.role: Accessible.StaticText
                            Accessible.name: detail.hp + " of " + detail.maxHp + " hit points"
                        }
                        TextIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            glyph: "\uf004"
                        }
                        PieceHpBar {
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(160, 20 * (maxHp + shield))
                            height: 10
                            hp: detail.hp
                            maxHp: detail.maxHp
                            shield: detail.piece.shield
                        }
                    }
                }
            }

            Column {
                id: rankColumn
                objectName: "rankColumn"
                visible: detail.isPlayer
                anchors.right: parent.right
                spacing: 0
                GameText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Rank"
                    color: Theme.dim
                    font.pixelSize: 14
                }
                PieceRank {
                    anchors.horizontalCenter: parent.horizontalCenter
                    rank: detail.kind.rank
                    pluses: 0
                    size: 32
                }
            }
        }

        Flow {
            objectName: "lastingEffects"
            visible: detail.piece.lastingEffects.length > 0
            width: detail.width
            spacing: 6
            Repeater {
                model: detail.piece.lastingEffects
                EffectChip {
                    required property pieceEffect modelData
                    effect: modelData.effect
                    strength: modelData.strength
                    showStrength: true
                }
            }
        }

        GameText {
            objectName: "pieceDescription"
            visible: detail.showDescription
            width: detail.width
            wrapMode: Text.Wrap
            textFormat: Text.StyledText
            font.weight: Theme.textWeight
            text: (detail.kind.isStatic ? "<b><font color=\"" + Theme.dim + "\">[Static Piece] </font></b>" : "")
                  + detail.escaped(detail.kind.summary)
                  + (detail.kind.quote ? "<br><font color=\"" + Theme.dim + "\">\"" + detail.escaped(detail.kind.quote) + "\"</font>" : "")
        }

        Column {
            objectName: "specialTraits"
            visible: detail.kind.hasDescription
            width: detail.width
            spacing: 6
            GameHorizontalDivider {
                width: parent.width
                margin: 2
            }
            Row {
                spacing: 6
                TextIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: "\uf005"
                    color: Theme.dim
                }
                GameText {
                    text: "Special Traits:"
                    color: Theme.dim
                    font.weight: Theme.heaviest
                }
            }
            RichDescription {
                width: parent.width
                spans: detail.kind.description
            }
        }

        GameHorizontalDivider {
            width: detail.width
            margin: 2
        }

        Flow {
            objectName: "pieceFacts"
            width: detail.width
            spacing: 12

            Row {
                objectName: "costFact"
                visible: detail.isPlayer && detail.kind.cost >= 1
                spacing: 6
                GameText { anchors.verticalCenter: parent.verticalCenter; text: "Cost:" }
                PawnsChip { pawns: detail.kind.cost }
            }
            Row {
                objectName: "bountyFact"
                visible: !detail.isPlayer
                spacing: 6
                GameText { anchors.verticalCenter: parent.verticalCenter; text: "Bounty:" }
                PawnsChip { pawns: detail.kind.bounty }
            }
            Row {
                objectName: "promotionFact"
                visible: detail.isPlayer && detail.kind.promotion.valid
                spacing: 6
                GameText { anchors.verticalCenter: parent.verticalCenter; text: "Promotes to:" }
                PieceChip { piece: detail.kind.promotion }
            }
            // The label stays with the first chip when the row wraps.
            Row {
                objectName: "movesFact"
                visible: detail.moveEffects.length > 0
                spacing: 6
                GameText { anchors.verticalCenter: parent.verticalCenter; text: "Moves apply:" }
                EffectChip {
                    effect: detail.moveEffects.length > 0 ? detail.moveEffects[0] : KindCatalog.effect("")
                    showName: true
                }
            }
            Repeater {
                model: Math.max(0, detail.moveEffects.length - 1)
                EffectChip {
                    required property int index
                    effect: detail.moveEffects[index + 1]
                    showName: true
                }
            }
        }
    }
}
