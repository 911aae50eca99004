import QtQuick
import Vorrald

// An icon as a one-character text in its icon font, so it sits in a line of text and takes text
// styles. `icon` is a kindIcon, as the catalogue gives it, or set `glyph` and `set` directly.
Text {
    property kindIcon icon
    property string glyph: icon.text
    property int set: icon.set
    property real size: Theme.textSize

    text: glyph
    color: Theme.ink
    font.family: Theme.iconFamily(set)
    font.weight: Theme.iconWeight(set)
    font.pixelSize: size
    // A few glyphs overrun Qt 6.4's distance-field cache on OpenGL; the catalogue names them.
    renderType: KindCatalog.drawsIconNatively(set, glyph) ? Text.NativeRendering : Text.QtRendering
    verticalAlignment: Text.AlignVCenter
    horizontalAlignment: Text.AlignHCenter
}
