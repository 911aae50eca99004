import QtQuick
import Vorrald

// A surface with a row of tabs over its upper (or lower) edge: the label tab (ink, with a question
// mark when the surface has a tooltip; enabled only for its sound and tooltip), then, after a
// space, the `actions`, each a SurfaceActionTab (a hidden one takes no room).
// `labelOnRight` runs the row right to left.
Item {
    id: labeled
    property string label
    property Component tooltip: null
    property alias actions: actionRow.data
    property string labelAccessibleName: label
    property real padding: 16
    property bool labelOnRight: false
    property bool labelAtBottom: false
    default property alias content: surface.content

    readonly property real tabOverlap: tabs.height / 2

    implicitWidth: Math.max(surface.implicitWidth, tabs.implicitWidth)
    implicitHeight: surface.implicitHeight + tabOverlap

    Surface {
        id: surface
        anchors.fill: parent
        anchors.topMargin: labeled.labelAtBottom ? 0 : labeled.tabOverlap
        anchors.bottomMargin: labeled.labelAtBottom ? labeled.tabOverlap : 0
        padding: labeled.padding
    }
    Row {
        id: tabs
        x: 12
        width: parent.width - 24
        y: labeled.labelAtBottom ? parent.height - height : 0
        layoutDirection: labeled.labelOnRight ? Qt.RightToLeft : Qt.LeftToRight
        spacing: 8
        height: labelTab.implicitHeight

        GameSurfaceButton {
            id: labelTab
            color: "white"
            backgroundColor: Theme.ink
            padding: 8
            action: function() {}
            tooltip: labeled.tooltip
            accessibleName: labeled.labelAccessibleName
            content: Component {
                Row {
                    property color foreground
                    spacing: 6
                    TextIcon { visible: labeled.tooltip !== null; glyph: "\uf128"; color: parent.foreground }
                    GameText { text: labeled.label; color: parent.foreground }
                }
            }
        }
        Item {
            width: Math.max(0, tabs.width - labelTab.width - actionRow.width - 2 * tabs.spacing)
            height: 1
        }
        Row {
            id: actionRow
            spacing: 8
            layoutDirection: tabs.layoutDirection
        }
    }
}
