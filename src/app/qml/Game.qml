import QtQuick
import Vorrald

// The root view: a black window holding the routes on the letter-boxed render surface. Hidden
// until the start of the process shows it.
Window {
    id: window
    width: 1600
    height: 800
    visible: false
    color: "black"
    title: "Vorrald"

    RootRoute {
        anchors.fill: parent
    }
}
