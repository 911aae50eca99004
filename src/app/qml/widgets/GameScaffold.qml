import QtQuick
import Vorrald

// The game's background: a radial gradient, light near the middle and grey at the edges,
// stretched to the screen's shape; the content sits over it, inside the system's safe area (clear
// of a phone's cut-out and gesture bar).
Item {
    id: scaffold
    default property alias content: area.data

    Image {
        // A small square stretched, so the circle becomes the screen's ellipse. Unfiltered on the
        // software renderer, where filtering costs as much as the gradient itself and would not
        // show: neighbouring pixels of the square differ by less than one shade.
        anchors.fill: parent
        source: "image://radialGradient/d0d0d0/777777"
        smooth: GraphicsInfo.api !== GraphicsInfo.Software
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
