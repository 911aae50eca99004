import QtQuick
import Vorrald

// A pan-and-zoom viewport over the whole screen: drag to pan, wheel or pinch to zoom, hand cursor.
// Its content, a square of `contentSide` units, is fitted into a box of `contentScale` x
// `sideShare` of the smaller screen side (divided by the interface scale), but no more than that
// side less twice `sideMargin`, centred.
Item {
    id: area
    property real contentScale: 1
    property real contentSide: 72
    default property alias content: content.data

    property real sideShare: 0.5
    property real sideMargin: 0
    // Never wider than the area less its margins (on a phone the share is the whole width).
    readonly property real boxSide: contentScale * Math.max(0, Math.min(sideShare * Math.min(width, height)
                                                                        / GameMediaQueryProvider.uiScaling,
                                                                        Math.min(width, height) - 2 * sideMargin))
    // How large one unit of the content shows, zoom included.
    readonly property real shownScale: content.scale
    property real zoom: 1
    property real panX: 0
    property real panY: 0
    readonly property real minZoom: 0.5
    readonly property real maxZoom: 3

    // A tap anywhere on the area (the panel plays the click).
    signal tapped()

    function zoomBy(factor) { zoom = Math.max(minZoom, Math.min(maxZoom, zoom * factor)) }

    clip: true

    // Any tap on the board clicks; the tiles that react play their own sounds.
    TapHandler {
        onPressedChanged: if (pressed) area.tapped()
    }
    DragHandler {
        id: pan
        target: null
        cursorShape: Qt.ClosedHandCursor
        property real startX: 0
        property real startY: 0
        onActiveChanged: if (active) { startX = area.panX; startY = area.panY }
        onTranslationChanged: if (active) { area.panX = startX + translation.x; area.panY = startY + translation.y }
    }
    WheelHandler {
        onWheel: (event) => area.zoomBy(event.angleDelta.y > 0 ? 1.1 : 1 / 1.1)
    }
    PinchHandler {
        target: null
        property real startZoom: 1
        onActiveChanged: if (active) startZoom = area.zoom
        onActiveScaleChanged: if (active) area.zoom = Math.max(area.minZoom, Math.min(area.maxZoom, startZoom * activeScale))
    }
    HoverHandler { cursorShape: Qt.OpenHandCursor }

    Item {
        id: content
        width: area.contentSide
        height: area.contentSide
        x: (area.width - width) / 2 + area.panX
        y: (area.height - height) / 2 + area.panY
        scale: area.contentSide > 0 ? area.boxSide / area.contentSide * area.zoom : 1
    }
}
