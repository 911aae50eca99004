import QtQuick
import Vorrald

// Wraps the routes in the render surface: 1080 units high (divided by the interface scale), scaled
// uniformly into the window and centred, clipped, with the root overlay above the route.
Item {
    id: root

    // The named routes; the first is "/menu". The game itself is a page of the menu route.
    property string route: "/menu"
    readonly property var routes: ({ "/menu": menuRoute, "/game": gameRoute })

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

        Loader {
            id: routeLoader
            objectName: "route"
            anchors.fill: parent
            focus: true
            sourceComponent: root.routes[root.route]
        }

        RootOverlay {
            anchors.fill: parent
        }
    }

    Component {
        id: menuRoute
        MenuRoute {}
    }
    Component {
        id: gameRoute
        GameRoute {}
    }
}
