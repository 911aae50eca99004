import QtQuick
import Vorrald

// A horizontally swipeable pager of full-width pages, with a row of page markers below that follow
// the swipe: the current page's marker is twice as wide and dark.
Column {
    id: carousel
    property list<Component> pages
    // The fractional page position while swiping.
    readonly property real pagePosition: pager.width > 0 ? pager.contentX / pager.width : 0
    readonly property int currentPage: pager.currentIndex
    signal pageChanged(int page)
    spacing: 8

    ListView {
        id: pager
        objectName: "carouselPager"
        width: carousel.width
        height: Math.max(1, contentItem.childrenRect.height)
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        boundsBehavior: Flickable.StopAtBounds
        model: carousel.pages.length
        // Its first index, set as it fills, is no change of page.
        property int shownPage: 0
        onCurrentIndexChanged: {
            if (currentIndex < 0 || currentIndex === shownPage) return
            shownPage = currentIndex
            carousel.pageChanged(currentIndex)
        }
        delegate: Item {
            id: page
            required property int index
            width: pager.width
            height: pageLoader.item ? (pageLoader.item as Item).implicitHeight : 0
            Loader {
                id: pageLoader
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                sourceComponent: carousel.pages[page.index]
            }
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6
        Repeater {
            model: carousel.pages.length
            Rectangle {
                required property int index
                readonly property carouselMarker marker: CarouselMarkers.marker(carousel.pagePosition, index)
                width: 16 * marker.weight / 1000
                height: 6
                radius: 3
                color: marker.color
            }
        }
    }
}
