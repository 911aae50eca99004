import QtQuick
import Vorrald

// The game's background: a radial gradient, light near the middle and grey at the edges,
// stretched to the screen's shape; the content sits over it, inside the system's safe area (clear
// of a phone's cut-out and gesture bar).
Item {
    id: scaffold
    default property alias content: area.data

    RadialBackground {
        anchors.fill: parent
        centre: "#D0D0D0"
        edge: "#777777"
    }
    Item {
        id: area
        objectName: "scaffoldContent"
        anchors.fill: parent
        anchors.leftMargin: GameMediaQueryProvider.safeLeft
        anchors.topMargin: GameMediaQueryProvider.safeTop
        anchors.rightMargin: GameMediaQueryProvider.safeRight
        anchors.bottomMargin: GameMediaQueryProvider.safeBottom
    }
}
