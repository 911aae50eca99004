import QtQuick

// A thin white rule down its parent, with a margin left and right.
Item {
    property real margin: 8
    implicitWidth: 2 + 2 * margin
    implicitHeight: 40
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        height: parent.height
        width: 2
        color: "white"
    }
}
