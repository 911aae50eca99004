import QtQuick
import Vorrald

// The round's seed, selectable, with a button that copies it: typed under "New Round", it plays
// the same round again.
Row {
    id: line
    required property real seed
    readonly property string seedText: line.seed >= 0 ? String(line.seed) : ""
    visible: seedText !== ""
    spacing: 6

    TextEdit {
        id: seedLabel
        objectName: "roundSeed"
        anchors.verticalCenter: parent.verticalCenter
        readOnly: true
        selectByMouse: true
        text: "Seed: " + line.seedText
        color: Theme.dim
        font.family: Theme.fontFamily
        font.pixelSize: 16
        font.weight: Theme.textWeight
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    GameIconButton {
        objectName: "copySeedButton"
        anchors.verticalCenter: parent.verticalCenter
        glyph: "\uf0c5"   // copy
        size: 14
        accessibleName: "Copy seed"
        action: () => {
            // The seed alone, without its label.
            copier.text = line.seedText
            copier.selectAll()
            copier.copy()
        }
        tooltip: Component { GameTooltip { titleText: "Copy seed" } }
    }
    TextEdit { id: copier; visible: false }
}
