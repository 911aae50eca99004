import QtQuick
import Vorrald

// A short grey bar standing for an empty place.
Rectangle {
    implicitWidth: 32
    implicitHeight: 4
    radius: 2
    color: Theme.muted
}
