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

    // An inactive column makes no chips (the queue shows no effects).
    property bool active: true

    spacing: 2

    // The lasting effects, made again only when what they show changes: each new view of the
    // piece (a hit, a heal) brings an equal list, and remaking the chips for it is costly.
    readonly property var lasting: (effects || []).filter(entry => entry.persistent === true)
    readonly property string shownKey: lasting.map(entry => entry.effect.name + " " + entry.strength).join(",")
    property var chips: []
    onShownKeyChanged: chips = lasting
    Component.onCompleted: chips = lasting

    Repeater {
        model: column.active ? column.chips : []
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
