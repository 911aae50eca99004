import QtQuick
import Vorrald

// A light rounded panel with a white rim and a very soft shadow; it clips its content.
Item {
    id: surface
    default property alias content: inner.data
    property real padding: 16
    property real radius: 12

    implicitWidth: inner.childrenRect.width + 2 * padding
    implicitHeight: inner.childrenRect.height + 2 * padding

    Rectangle {
        // The soft shadow.
        anchors.fill: parent
        anchors.topMargin: 3
        anchors.leftMargin: 1
        anchors.rightMargin: -1
        anchors.bottomMargin: -3
        radius: surface.radius
        color: Theme.alpha(Theme.ink, 0.12)
    }
    Rectangle {
        anchors.fill: parent
        radius: surface.radius
        color: Theme.surface
        border.color: "white"
        border.width: 2
        clip: true
        Item {
            id: inner
            anchors.fill: parent
            anchors.margins: surface.padding
        }
    }
}
