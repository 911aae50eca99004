import QtQuick

// An icon button showing a closed door, opened while hovered.
GameIconButton {
    glyph: "\uf52a"      // door-closed
    hoverGlyph: "\uf52b" // door-open
}
