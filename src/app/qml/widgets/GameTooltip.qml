import QtQuick
import Vorrald

// A tooltip: a surface as wide as the overlay's tooltips, a title row (icon and name in a colour,
// the category in grey at the right) above the content, which is laid out top to bottom.
Surface {
    id: tooltip
    // None when its text is empty.
    property kindIcon titleIcon
    property string titleText
    property color titleColor: Theme.ink
    property string category
    default property alias body: bodyColumn.data

    width: TooltipProvider.width
    implicitHeight: column.implicitHeight + 2 * padding

    Column {
        id: column
        width: parent.width
        spacing: 8
        Item {
            width: parent.width
            height: titleRow.implicitHeight
            Row {
                id: titleRow
                spacing: 6
                TextIcon { anchors.verticalCenter: parent.verticalCenter; icon: tooltip.titleIcon; color: tooltip.titleColor; visible: tooltip.titleIcon.text !== "" }
                GameText { text: tooltip.titleText; color: tooltip.titleColor; font.weight: Font.Bold }
            }
            GameText {
                anchors.right: parent.right
                text: tooltip.category
                color: Theme.muted
            }
        }
        Column {
            id: bodyColumn
            width: parent.width
            spacing: 6
        }
    }
}
