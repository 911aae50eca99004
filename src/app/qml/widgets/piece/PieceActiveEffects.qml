pragma ComponentBehavior: Bound
import QtQuick
import Vorrald

// A piece's lasting effects, in its order, as small chips with their strength; instant effects
// pass and are not shown.
Column {
    id: column
    // The piece view's `effects`: {effect, strength, persistent}.
    property var effects: []
    property real fontSize: 12
    // Inner room of each chip on either side of its content (a chip's own is too wide for a tile).
    property real chipPadding: 4

    spacing: 2

    Repeater {
        model: (column.effects || []).filter(entry => entry.persistent === true)
        EffectChip {
            required property var modelData
            effect: modelData.effect
            strength: modelData.strength
            fontSize: column.fontSize
            // GameChip leaves 12 units around its content; a tile has less room.
            width: implicitWidth - 12 + 2 * column.chipPadding
        }
    }
}
