import QtQuick
import Vorrald

// A kind's picture: its glyph in its colour, as large as fits and centred on the glyph's own
// outline (icon glyphs differ in width and in where they sit on the line), with the kind's badge
// over it when it has one.
Item {
    id: graphic
    // {color, icon, badge} as a piece view or a kind detail gives them.
    property var view: null
    property color color: view && view.color !== undefined ? view.color : Theme.ink
    // Painted over the glyph as far as its alpha goes.
    property color tint: "transparent"
    readonly property var badge: view && view.badge ? view.badge : null

    implicitWidth: 48
    implicitHeight: 48

    // The outline at a reference size of 100 gives the size at which the glyph fills the item.
    // Read from the view, not from the drawn glyph: the glyph's font changes size with the
    // outline, and reading it back would loop.
    readonly property int iconSet: view && view.icon ? view.icon.set : KindCatalog.Solid
    TextMetrics {
        id: outline
        font.family: Theme.iconFamily(graphic.iconSet)
        font.weight: Theme.iconWeight(graphic.iconSet)
        font.pixelSize: 100
        text: graphic.view && graphic.view.icon ? graphic.view.icon.text : ""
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
        icon: graphic.view ? graphic.view.icon : null
        color: graphic.tint.a > 0 ? Qt.tint(graphic.color, graphic.tint) : graphic.color
        size: Math.max(1, 100 * graphic.scale100)
        x: (graphic.width - graphic.bounds.width * graphic.scale100) / 2 - graphic.bounds.x * graphic.scale100
        y: (graphic.height - graphic.bounds.height * graphic.scale100) / 2 - (line.ascent + graphic.bounds.y) * graphic.scale100
    }

    // Badge sizes are given for a 24-unit glyph, measured from the top of its line.
    Item {
        id: badgeBox
        visible: graphic.badge !== null && glyph.visible
        readonly property real unit: glyph.size / 24
        x: glyph.x + glyph.implicitWidth / 2 - width / 2
        y: glyph.y + (graphic.badge ? graphic.badge.top : 0) * unit
        width: front.implicitWidth
        height: front.implicitHeight
        TextIcon {
            x: graphic.badge ? graphic.badge.shadowOffset.x * badgeBox.unit : 0
            y: graphic.badge ? graphic.badge.shadowOffset.y * badgeBox.unit : 0
            icon: graphic.badge ? graphic.badge.icon : null
            color: graphic.badge ? graphic.badge.shadowColor : "white"
            size: Math.max(1, (graphic.badge ? graphic.badge.size : 0) * badgeBox.unit)
        }
        TextIcon {
            id: front
            icon: graphic.badge ? graphic.badge.icon : null
            color: graphic.badge ? graphic.badge.color : Theme.ink
            size: Math.max(1, (graphic.badge ? graphic.badge.size : 0) * badgeBox.unit)
        }
    }
}
