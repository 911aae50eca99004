import QtQuick
import Vorrald

// A slot not yet bought with an upgrade: a lock in dim grey.
TextIcon {
    property string accessibleName
    glyph: "\uf023"   // lock
    color: Theme.dim
    size: 26
    Accessible.role: Accessible.StaticText
    Accessible.name: accessibleName
}
