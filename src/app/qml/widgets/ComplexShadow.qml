import QtQuick
import Vorrald

// Draws its content twice: once recoloured entirely in `color` and displaced by `offset`, then
// itself on top. Nothing is clipped.
Item {
    id: shadow
    property Component content
    property color color: "white"
    property point offset: Qt.point(1, 1)
    // The colour of the content drawn on top, handed to it as `foreground`.
    property color foreground: Theme.ink

    implicitWidth: front.implicitWidth
    implicitHeight: front.implicitHeight

    Loader {
        x: shadow.offset.x
        y: shadow.offset.y
        sourceComponent: shadow.content
        onLoaded: item.foreground = Qt.binding(() => shadow.color)
    }
    Loader {
        id: front
        sourceComponent: shadow.content
        onLoaded: item.foreground = Qt.binding(() => shadow.foreground)
    }
}
