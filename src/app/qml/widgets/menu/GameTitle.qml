import QtQuick
import Vorrald

// The game's title: a pawn as tall as the text block, beside "VORRALD" in large bold type over
// "Vorrald" in a lighter weight, both lines stretched to the same width.
Row {
    id: title
    readonly property real bigSize: Environment.isDesktop ? 96 : 64
    readonly property real smallSize: Environment.isDesktop ? 40 : 28
    spacing: 16
    TextIcon {
        glyph: "\uf443"
        size: textBlock.height * 0.9
        height: textBlock.height
    }
    Column {
        id: textBlock
        GameText {
            id: big
            text: "VORRALD"
            font.pixelSize: title.bigSize
            font.weight: Font.Bold
            font.letterSpacing: 4
        }
        GameText {
            text: "Vorrald"
            font.pixelSize: title.smallSize
            font.weight: Font.Normal
            // Stretched to the width of the line above.
            font.letterSpacing: Math.max(0, (big.implicitWidth - small.advanceWidth) / Math.max(1, text.length - 1))
            TextMetrics { id: small; font.family: Theme.fontFamily; font.pixelSize: title.smallSize; font.weight: Font.Normal; text: "Vorrald" }
        }
    }
}
