import QtQuick
import Vorrald

// A player kind's rank: its letter in bold in the rank's colour, and under it one "+" per point of
// experience, over an ink copy displaced down and to the right. Draws nothing for enemy kinds.
Item {
    id: pieceRank
    // The player rank (0 to 3); any other draws nothing.
    property int rank: -1
    property int pluses: 0
    property real size: 18

    readonly property kindRank look: KindCatalog.rank(pieceRank.rank)
    readonly property string letter: look.letter

    // An inactive rank makes nothing: a queue item or an enemy piece carries no letters.
    property bool active: true

    visible: active && letter !== ""
    implicitWidth: shadow.implicitWidth
    implicitHeight: shadow.implicitHeight

    ComplexShadow {
        id: shadow
        color: Theme.ink
        foreground: pieceRank.look.color
        offset: Qt.point(Math.max(1, pieceRank.size / 14), Math.max(1, pieceRank.size / 14))
        content: pieceRank.active && pieceRank.letter !== "" ? letters : null
        Component {
            id: letters
            Column {
                property color foreground
                spacing: -pieceRank.size * 0.45
                GameText {
                    objectName: "rankLetter"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: pieceRank.letter
                    color: parent.foreground
                    font.pixelSize: pieceRank.size
                    font.weight: Theme.heaviest
                }
                GameText {
                    objectName: "rankPluses"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: pieceRank.pluses > 0
                    text: "+".repeat(Math.max(0, pieceRank.pluses))
                    color: parent.foreground
                    font.pixelSize: pieceRank.size * 0.8
                    font.weight: Theme.heaviest
                }
            }
        }
    }
}
