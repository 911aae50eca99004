pragma Singleton
import QtQuick
import Vorrald

// The shared palette and type of every screen.
QtObject {
    readonly property color ink: "#2A2A2A"
    readonly property color accent: "#067FD0"
    readonly property color enemy: "#FF4F4F"
    readonly property color tileGold: "#E2AA3E"
    readonly property color pawn: "#F18100"
    readonly property color surface: "#E8E8E8"
    readonly property color muted: "#AAAAAA"
    readonly property color dim: "#777777"
    // The smallest text height, in render units, a label on the board is drawn at.
    readonly property real legibleText: 10

    readonly property string fontFamily: "Lexend"
    readonly property int textSize: 18
    readonly property int textWeight: Font.DemiBold
    readonly property int heaviest: Font.Black

    // Page fades: the standard transition length.
    readonly property int pageTransitionMs: 300

    // The font of an icon set (a KindCatalog.IconSet).
    function iconFamily(set) {
        return set === KindCatalog.Brands ? "Font Awesome 6 Brands"
             : set === KindCatalog.RolePlaying ? "rpg-awesome"
             : "Font Awesome 6 Free"
    }
    function iconWeight(set) {
        return set === KindCatalog.Solid ? Font.Black : Font.Normal
    }
    // A colour with another alpha.
    function alpha(c, a) { return Qt.rgba(c.r, c.g, c.b, a) }
    // `from` moved `amount` of the way toward `to`.
    function tint(from, to, amount) {
        return Qt.rgba(from.r + (to.r - from.r) * amount, from.g + (to.g - from.g) * amount,
                       from.b + (to.b - from.b) * amount, from.a + (to.a - from.a) * amount)
    }
    // The window's pixels that an area of the render surface covers: a layer of that size looks
    // the same as the items it draws.
    function pixelsOf(width, height) {
        const scaling = GameMediaQueryProvider.viewportScaling
        return Qt.size(Math.round(width * scaling), Math.round(height * scaling))
    }
}
