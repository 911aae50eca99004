import QtQuick
import Vorrald

// "Swipe for more" between chevrons, pulsing, until the player first swipes the carousel.
Row {
    spacing: 8
    opacity: 0.25 + 0.75 * pulse.value
    Pulse { id: pulse }
    Repeater { model: 3; TextIcon { glyph: "\uf053"; size: 14; color: Theme.dim } }
    GameText { text: "Swipe for more"; color: Theme.dim; font.pixelSize: 16 }
    Repeater { model: 3; TextIcon { glyph: "\uf054"; size: 14; color: Theme.dim } }
}
