import QtQuick
import Vorrald

// The frame of every menu screen: the game background and a vertically scrolling area (always
// scrollable) with the title bar, when there is a title, above the content, which fills the rest of
// the height. Desktop indents the content more on the left than on the right; phones use one small
// margin all round.
GameScaffold {
    id: scaffold
    property string title
    property var menu
    default property alias content: body.data

    readonly property real leftMargin: Environment.isDesktop ? 120 : 24
    readonly property real sideMargin: Environment.isDesktop ? 48 : 24

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height + 1, column.implicitHeight)
        boundsBehavior: Flickable.DragOverBounds
        clip: true

        Column {
            id: column
            width: parent.width
            topPadding: scaffold.sideMargin
            MenuTitleBar {
                visible: scaffold.title !== ""
                // The back button hangs into the left margin, but never off the screen.
                x: Math.max(scaffold.sideMargin / 2, scaffold.leftMargin - 60)
                title: scaffold.title
                menu: scaffold.menu
            }
            Item {
                id: body
                x: scaffold.leftMargin
                width: column.width - scaffold.leftMargin - scaffold.sideMargin
                height: scroller.height - y - scaffold.sideMargin
            }
        }
    }
}
