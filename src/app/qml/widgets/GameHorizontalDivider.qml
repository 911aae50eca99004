import QtQuick

// A thin white rule across its parent, with a margin above and below.
Item {
    property real margin: 8
    implicitHeight: 2 + 2 * margin
    implicitWidth: 40
    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 2
        color: "white"
    }
}
