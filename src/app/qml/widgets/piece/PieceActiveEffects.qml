pragma ComponentBehavior: Bound
import QtQuick
import Vorrald

// A piece's lasting effects, in its order, as small chips with their strength; instant effects
// pass and are not shown.
Column {
    id: column
    // The piece view's `lastingEffects`.
    property list<pieceEffect> effects
    property real fontSize: 12
    // Inner room of each chip on either side of its content (a chip's own is too wide for a tile).
    property real chipPadding: 4

    // An inactive column makes no chips (the queue shows no effects).
    property bool active: true

    spacing: 2

    // The chips, made again only when what they show changes: each new view of the piece (a hit,
    // a heal) brings an equal list, and remaking the chips for it is costly.
    readonly property string shownKey: {
        let key = ""
        for (let i = 0; i < effects.length; ++i) key += effects[i].effect.name + " " + effects[i].strength + ","
        return key
    }
    property list<pieceEffect> chips
    onShownKeyChanged: chips = effects
    Component.onCompleted: chips = effects

    Repeater {
        model: column.active ? column.chips : []
        EffectChip {
            required property pieceEffect modelData
            effect: modelData.effect
            strength: modelData.strength
            showStrength: true
            fontSize: column.fontSize
            // GameChip leaves 12 units around its content; a tile has less room.
            width: implicitWidth - 12 + 2 * column.chipPadding
        }
    }
}
