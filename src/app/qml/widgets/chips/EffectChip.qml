import QtQuick
import Vorrald

// An effect: with `showStrength`, its strength in bold, its icon and, with `showName`, its name, in
// the effect's colour. The tooltip says whom it targets, what it does and how it stacks.
GameChip {
    id: chip
    // The effect as the catalogue gives it (KindCatalog.effect(name)).
    property effectKind effect
    property int strength: 0
    property bool showStrength: false
    property bool showName: false
    property int fontWeight: Theme.textWeight

    color: effect.valid ? effect.color : Theme.ink

    content: Component {
        Row {
            property color foreground: chip.color
            spacing: 4
            GameText {
                visible: chip.showStrength
                text: chip.showStrength ? chip.strength : ""
                color: parent.foreground
                font.pixelSize: chip.fontSize
                font.weight: Theme.heaviest
            }
            TextIcon {
                anchors.verticalCenter: parent.verticalCenter
                icon: chip.effect.icon
                color: parent.foreground
                size: chip.fontSize
            }
            GameText {
                visible: chip.showName
                text: chip.effect.name
                color: parent.foreground
                font.pixelSize: chip.fontSize
                font.weight: chip.fontWeight
            }
        }
    }

    tooltip: Component {
        GameTooltip {
            titleIcon: chip.effect.icon
            titleText: chip.effect.name
            titleColor: chip.color
            category: "Effect"
            Row {
                spacing: 6
                GameText { text: "Targets:" }
                TextIcon { visible: chip.effect.targetsAllies; glyph: "\uf443"; color: Theme.accent }
                // The comma follows "Allies" closely, as in writing.
                Row {
                    visible: chip.effect.targetsAllies
                    GameText { text: "Allies"; color: Theme.accent }
                    GameText { visible: chip.effect.targetsEnemies; text: "," }
                }
                TextIcon { visible: chip.effect.targetsEnemies; glyph: "\uf54c"; color: Theme.enemy }
                GameText { visible: chip.effect.targetsEnemies; text: "Enemies"; color: Theme.enemy }
                TextIcon { visible: !chip.effect.targetsAllies && !chip.effect.targetsEnemies; glyph: "\uf0c8"; color: Theme.tileGold }
                GameText { visible: !chip.effect.targetsAllies && !chip.effect.targetsEnemies; text: "Tiles"; color: Theme.tileGold }
            }
            RichDescription {
                width: parent.width
                spans: chip.effect.description
            }
            GameText {
                visible: chip.effect.hasStrength
                text: "*X = Effect strength"
                color: Theme.dim
                font.pixelSize: 14
            }
            GameText {
                visible: chip.effect.doesNotStack
                text: "*Does not stack"
                color: Theme.dim
                font.pixelSize: 14
            }
        }
    }
}
