import QtQuick
import QtQuick.Shapes
import Vorrald

// A surface holding a text and a spinning ring in ink.
Surface {
    id: indicator
    property string text
    padding: 12

    Row {
        spacing: 10
        Shape {
            id: ring
            objectName: "loadingRing"
            width: 24
            height: 24
            anchors.verticalCenter: parent.verticalCenter
            // Smooth edges on the software renderer too.
            antialiasing: true
            // Three quarters of a circle, so that its turning shows.
            ShapePath {
                strokeColor: Theme.ink
                strokeWidth: 3
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                PathAngleArc {
                    centerX: ring.width / 2
                    centerY: ring.height / 2
                    radiusX: ring.width / 2 - 2
                    radiusY: ring.height / 2 - 2
                    startAngle: -90
                    sweepAngle: 270
                }
            }
            NumberAnimation on rotation { from: 0; to: 360; duration: 1000; loops: Animation.Infinite }
        }
        GameText {
            anchors.verticalCenter: parent.verticalCenter
            text: indicator.text
        }
    }
}
