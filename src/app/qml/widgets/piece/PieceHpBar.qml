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

    readonly property var pips: KindCatalog.hpPips(hp, maxHp, shield)
    readonly property color shieldBlue: "#27A1DE"

    implicitWidth: 120
    implicitHeight: 8

    Row {
        id: row
        anchors.fill: parent
        spacing: Math.max(1, Math.round(bar.height / 4))
        Repeater {
            model: bar.pips
            Item {
                required property string modelData
                objectName: "pip-" + modelData
                width: bar.pips.length > 0 ? (bar.width - row.spacing * (bar.pips.length - 1)) / bar.pips.length : 0
                height: bar.height
                Rectangle {
                    readonly property bool thin: parent.modelData === "empty"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: thin ? Math.max(1, Math.round(parent.height * 0.4)) : parent.height
                    radius: height * 0.4
                    color: parent.modelData === "normal" ? Theme.ink
                         : parent.modelData === "empty" ? "#ABABAB"
                         : Theme.alpha(bar.shieldBlue, 0.5)
                    border.color: bar.shieldBlue
                    border.width: parent.modelData === "shield" ? 1 : 0
                }
            }
        }
    }
}
