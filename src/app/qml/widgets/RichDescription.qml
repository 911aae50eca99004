import QtQuick
import Vorrald

// A description as one paragraph: words in the paragraph's style (emphasis and the strength "X" in
// the heaviest weight) with inline chips for effects and pieces, one sentence per line. The
// paragraph itself is assembled in C++ (KindCatalog.descriptionParts).
ParagraphLayout {
    id: paragraph
    property description spans
    property real fontSize: Theme.textSize
    property int fontWeight: Theme.textWeight
    property color textColor: Theme.ink
    property int textAlign: Text.AlignLeft

    alignment: textAlign === Text.AlignHCenter ? Qt.AlignHCenter : textAlign === Text.AlignRight ? Qt.AlignRight : Qt.AlignLeft
    spacing: space.advanceWidth
    height: implicitHeight

    TextMetrics {
        id: space
        font.family: Theme.fontFamily
        font.pixelSize: paragraph.fontSize
        font.weight: paragraph.fontWeight
        text: " "
    }

    Repeater {
        model: KindCatalog.descriptionParts(paragraph.spans)
        // Chips are loaded by URL: their tooltips hold rich descriptions in turn, and QML refuses
        // types that name each other.
        delegate: Loader {
            required property descriptionPart modelData
            readonly property bool spaceBefore: modelData.spaceBefore
            readonly property bool lineBreak: modelData.kind === KindCatalog.LineBreakPart || modelData.kind === KindCatalog.NewLinePart
            Component.onCompleted: {
                if (modelData.kind === KindCatalog.EffectPart)
                    setSource(Qt.resolvedUrl("chips/EffectChip.qml"), { effect: modelData.effect, strength: modelData.strength,
                              showStrength: modelData.showsStrength, showName: true, fontSize: paragraph.fontSize, fontWeight: paragraph.fontWeight })
                else if (modelData.kind === KindCatalog.PiecePart)
                    setSource(Qt.resolvedUrl("chips/PieceChip.qml"), { piece: modelData.piece, fontSize: paragraph.fontSize,
                              fontWeight: paragraph.fontWeight })
                else
                    sourceComponent = modelData.kind === KindCatalog.LineBreakPart ? gapPart : modelData.kind === KindCatalog.NewLinePart ? newLinePart : wordPart
            }
            onLoaded: if (item.hasOwnProperty("part")) item.part = modelData
        }
    }

    Component {
        id: wordPart
        GameText {
            property descriptionPart part
            text: part.text
            color: paragraph.textColor
            font.pixelSize: paragraph.fontSize
            font.weight: part.heavy ? Theme.heaviest : paragraph.fontWeight
        }
    }
    Component {
        id: newLinePart
        Item { property descriptionPart part }
    }
    Component {
        id: gapPart
        // The empty line after a sentence, as tall as the font.
        Item {
            property descriptionPart part
            height: paragraph.fontSize
        }
    }
}
