import QtQuick
import QtQuick.Shapes
import Vorrald

// The game's background: a radial gradient, light near the middle and grey at the edges,
// stretched to the screen's shape; the content sits over it, inside the system's safe area (clear
// of a phone's cut-out and gesture bar).
Item {
    id: scaffold
    default property alias content: area.data

    Shape {
        // Drawn on a 100 x 100 square and stretched, so the circle becomes the screen's ellipse.
        width: 100
        height: 100
        transform: Scale { xScale: scaffold.width / 100; yScale: scaffold.height / 100 }
        ShapePath {
            strokeWidth: -1
            fillGradient: RadialGradient {
                centerX: 50; centerY: 50; centerRadius: 50
                focalX: 50; focalY: 50
                spread: ShapeGradient.PadSpread
                GradientStop { position: 0.0; color: "#D0D0D0" }
                GradientStop { position: 1.0; color: "#777777" }
            }
            PathLine { x: 100; y: 0 }
            PathLine { x: 100; y: 100 }
            PathLine { x: 0; y: 100 }
            PathLine { x: 0; y: 0 }
        }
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
