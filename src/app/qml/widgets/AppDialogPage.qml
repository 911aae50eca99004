import QtQuick
import Vorrald

// A page that leaves what lies under it visible: its view fades in linearly over a half-dark
// barrier.
AppPage {
    id: dialogPage
    easing: Easing.Linear
    opaque: false

    Rectangle {
        anchors.fill: parent
        z: -1
        color: Theme.alpha(Theme.ink, 0.5)
    }
}
