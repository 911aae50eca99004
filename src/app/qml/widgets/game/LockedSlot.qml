import QtQuick
import Vorrald

// A slot not yet bought with an upgrade: a dim lock.
TextIcon {
    property string accessibleName
    glyph: "\uf023"   // lock
    color: Theme.muted
    size: 26
    Accessible.role: Accessible.StaticText
    Accessible.name: accessibleName
}
