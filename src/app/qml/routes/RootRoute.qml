import QtQuick
import Vorrald

// Wraps the routes in the render surface: 1080 units high (divided by the interface scale), scaled
// uniformly into the window and centred, clipped, with the root overlay above the route.
Item {
    id: root

    onWidthChanged: GameMediaQueryProvider.setWindowSize(width, height)
    onHeightChanged: GameMediaQueryProvider.setWindowSize(width, height)
    Component.onCompleted: GameMediaQueryProvider.setWindowSize(width, height)

    Item {
        id: renderSurface
        objectName: "renderSurface"
        width: GameMediaQueryProvider.renderWidth
        height: GameMediaQueryProvider.renderHeight
        clip: true
        transform: [
            Scale { xScale: GameMediaQueryProvider.viewportScaling; yScale: GameMediaQueryProvider.viewportScaling },
            Translate { x: GameMediaQueryProvider.viewportX; y: GameMediaQueryProvider.viewportY }
        ]

        // The one route: the game itself is a page of the menu's stack, whose types load when it
        // is first opened rather than at start-up.
        MenuRoute {
            anchors.fill: parent
            focus: true
        }

        RootOverlay {
            anchors.fill: parent
        }
    }
}
