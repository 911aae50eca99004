pragma ComponentBehavior: Bound
import QtQuick
import Vorrald

// One pip per hit point and shield point, in a row of equal pips: ink for the points left, a thin
// grey bar for those lost, translucent shield blue for shield points.
Item {
    id: bar
    property int hp: 0
    property int maxHp: 0
    property int shield: 0

    readonly property int pipCount: Math.max(0, maxHp + shield)
    readonly property color shieldBlue: "#27A1DE"

    implicitWidth: 120
    implicitHeight: 8

    Row {
        id: row
        anchors.fill: parent
        spacing: Math.max(1, Math.round(bar.height / 4))
        // Counted, not listed: a hit changes what the pips show, not how many there are, and
        // keeps them rather than making them all again.
        Repeater {
            model: bar.pipCount
            Rectangle {
                id: pip
                required property int index
                readonly property int look: KindCatalog.pip(index, bar.hp, bar.maxHp)
                readonly property bool thin: look === KindCatalog.EmptyPip
                objectName: look === KindCatalog.NormalPip ? "pip-normal" : thin ? "pip-empty" : "pip-shield"
                width: bar.pipCount > 0 ? (bar.width - row.spacing * (bar.pipCount - 1)) / bar.pipCount : 0
                // A lost point is a thin bar on the row's middle line; the row keeps its height.
                height: thin ? Math.max(1, Math.round(bar.height * 0.4)) : bar.height
                y: (bar.height - height) / 2
                radius: height * 0.4
                color: look === KindCatalog.NormalPip ? Theme.ink : thin ? "#ABABAB" : Theme.alpha(bar.shieldBlue, 0.5)
                border.color: bar.shieldBlue
                border.width: look === KindCatalog.ShieldPip ? 1 : 0
            }
        }
    }
}
