import QtQuick
import Vorrald

// A bar of two parts weighted by the progress (blue done, ink left), each at alpha 61/255, with the
// label centred over it. The weights come from C++ (ProgressBarParts).
Item {
    id: bar
    property real progress: 0
    property string label

    implicitWidth: 200
    implicitHeight: text.implicitHeight + 8

    ProgressBarParts {
        id: parts
        progress: bar.progress
    }
    Row {
        anchors.fill: parent
        Rectangle {
            visible: parts.doneWeight > 0
            width: bar.width * parts.doneWeight / parts.totalWeight
            height: parent.height
            color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 61 / 255)
        }
        Rectangle {
            visible: parts.leftWeight > 0
            width: bar.width * parts.leftWeight / parts.totalWeight
            height: parent.height
            color: Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, 61 / 255)
        }
    }
    GameText {
        id: text
        anchors.centerIn: parent
        text: bar.label
    }
}
