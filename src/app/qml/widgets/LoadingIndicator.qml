import QtQuick
import Vorrald

// A surface holding a text and a spinning ring in ink.
Surface {
    id: indicator
    property string text
    padding: 12

    Row {
        spacing: 10
        Item {
            width: 24
            height: 24
            anchors.verticalCenter: parent.verticalCenter
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: "transparent"
                border.color: Theme.alpha(Theme.ink, 0.2)
                border.width: 3
            }
            Rectangle {
                // The moving part of the ring.
                width: 8; height: 8; radius: 4
                color: Theme.ink
                x: 8 + 8 * Math.cos(angle.value)
                y: 8 + 8 * Math.sin(angle.value)
            }
            NumberAnimation on rotation { from: 0; to: 360; duration: 1000; loops: Animation.Infinite }
            QtObject { id: angle; property real value: -Math.PI / 2 }
        }
        GameText {
            anchors.verticalCenter: parent.verticalCenter
            text: indicator.text
        }
    }
}
