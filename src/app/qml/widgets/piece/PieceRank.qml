import QtQuick
import Vorrald

// A player kind's rank: its letter in bold in the rank's colour, and under it one "+" per point of
// experience, over an ink copy displaced down and to the right. Draws nothing for enemy kinds.
Item {
    id: rank
    // A kind detail or a piece view: only its `rank` is read.
    property var pieceData: null
    property int pluses: 0
    property real size: 18

    readonly property var look: KindCatalog.rank(pieceData && pieceData.rank !== undefined ? pieceData.rank : -1)
    readonly property string letter: look.letter !== undefined ? look.letter : ""

    // An inactive rank makes nothing: a queue item or an enemy piece carries no letters.
    property bool active: true

    visible: active && letter !== ""
    implicitWidth: shadow.implicitWidth
    implicitHeight: shadow.implicitHeight

    ComplexShadow {
        id: shadow
        color: Theme.ink
        foreground: rank.look.color !== undefined ? rank.look.color : Theme.ink
        offset: Qt.point(Math.max(1, rank.size / 14), Math.max(1, rank.size / 14))
        content: rank.active && rank.letter !== "" ? letters : null
        Component {
            id: letters
            Column {
                property color foreground
                spacing: -rank.size * 0.45
                GameText {
                    objectName: "rankLetter"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: rank.letter
                    color: parent.foreground
                    font.pixelSize: rank.size
                    font.weight: Theme.heaviest
                }
                GameText {
                    objectName: "rankPluses"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: rank.pluses > 0
                    text: "+".repeat(Math.max(0, rank.pluses))
                    color: parent.foreground
                    font.pixelSize: rank.size * 0.8
                    font.weight: Theme.heaviest
                }
            }
        }
    }
}
