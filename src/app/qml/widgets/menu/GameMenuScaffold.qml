import QtQuick
import Vorrald

// The frame of every menu screen: the game background and a vertically scrolling area (always
// scrollable) with the title bar, when there is a title, above the content, which fills the rest of
// the height. Content that reaches below the window (a long list, a large interface scale) extends
// the scroll, so that the wheel, a drag or the keyboard's focus brings it into view. Desktop indents
// the content more on the left than on the right; phones use one small margin all round.
GameScaffold {
    id: scaffold
    property string title
    property MenuProvider menu
    default property alias content: body.data

    readonly property real leftMargin: Environment.isDesktop ? 120 : 24
    readonly property real sideMargin: Environment.isDesktop ? 48 : 24

    // Scrolls each list between `item` and the scaffold, innermost first, just far enough that the
    // item shows with a margin around it.
    function reveal(item) {
        let lists = []
        let at = item
        for (; at && at !== scaffold; at = at.parent) {
            if (at instanceof Flickable) lists.push(at)
        }
        if (at !== scaffold) return
        for (const list of lists) {
            const top = item.mapToItem(list.contentItem, 0, 0).y
            const bottom = top + item.height
            const margin = Math.min(scaffold.sideMargin, Math.max(0, (list.height - item.height) / 2))
            let y = list.contentY
            if (bottom + margin > y + list.height) y = bottom + margin - list.height
            if (top - margin < y) y = top - margin
            const lowest = list.originY + Math.max(0, list.contentHeight - list.height)
            list.contentY = Math.max(list.originY, Math.min(lowest, y))
        }
    }

    Connections {
        target: scaffold.Window.window
        function onActiveFocusItemChanged() {
            const focused = scaffold.Window.activeFocusItem
            if (focused) scaffold.reveal(focused)
        }
    }

    Flickable {
        id: scroller
        objectName: "menuScroller"
        anchors.fill: parent
        contentWidth: width
        // The content's own height at the least, and whatever it places below that.
        contentHeight: Math.max(height + 1, column.implicitHeight,
                                body.y + body.childrenRect.y + body.childrenRect.height + scaffold.sideMargin)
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
