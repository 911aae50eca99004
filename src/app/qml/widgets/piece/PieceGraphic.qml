import QtQuick
import Vorrald

// A kind's picture: its glyph in its colour, as large as fits and centred on the glyph's own
// outline (icon glyphs differ in width and in where they sit on the line), with the kind's badge
// over it when it has one.
Item {
    id: graphic
    // As a piece view or a kind gives them.
    property color color: Theme.ink
    property kindIcon icon
    property kindBadge badge
    // Painted over the glyph as far as its alpha goes.
    property color tint: "transparent"

    implicitWidth: 48
    implicitHeight: 48

    // The outline at a reference size of 100 gives the size at which the glyph fills the item.
    // Read from the view, not from the drawn glyph: the glyph's font changes size with the
    // outline, and reading it back would loop.
    readonly property int iconSet: icon.set
    TextMetrics {
        id: outline
        font.family: Theme.iconFamily(graphic.iconSet)
        font.weight: Theme.iconWeight(graphic.iconSet)
        font.pixelSize: 100
        text: graphic.icon.text
    }
    FontMetrics {
        id: line
        font: outline.font
    }
    readonly property rect bounds: outline.tightBoundingRect
    readonly property real scale100: bounds.width > 0 && bounds.height > 0
        ? Math.min(width / bounds.width, height / bounds.height) : 0

    TextIcon {
        id: glyph
        visible: graphic.scale100 > 0
        icon: graphic.icon
        color: graphic.tint.a > 0 ? Qt.tint(graphic.color, graphic.tint) : graphic.color
        size: Math.max(1, 100 * graphic.scale100)
        x: (graphic.width - graphic.bounds.width * graphic.scale100) / 2 - graphic.bounds.x * graphic.scale100
        y: (graphic.height - graphic.bounds.height * graphic.scale100) / 2 - (line.ascent + graphic.bounds.y) * graphic.scale100
    }

    // Badge sizes are given for a 24-unit glyph, measured from the top of its line.
    Item {
        id: badgeBox
        visible: graphic.badge.valid && glyph.visible
        readonly property real unit: glyph.size / 24
        x: glyph.x + glyph.implicitWidth / 2 - width / 2
        y: glyph.y + graphic.badge.top * unit
        width: front.implicitWidth
        height: front.implicitHeight
        TextIcon {
            x: graphic.badge.shadowOffset.x * badgeBox.unit
            y: graphic.badge.shadowOffset.y * badgeBox.unit
            icon: graphic.badge.icon
            color: graphic.badge.shadowColor
            size: Math.max(1, graphic.badge.size * badgeBox.unit)
        }
        TextIcon {
            id: front
            icon: graphic.badge.icon
            color: graphic.badge.color
            size: Math.max(1, graphic.badge.size * badgeBox.unit)
        }
    }
}
