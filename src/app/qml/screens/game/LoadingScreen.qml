import QtQuick
import Vorrald

// The game background with a large pawn turning once a second (each turn eased in and out with a
// slight overshoot), which enters from below once from half the screen's height.
GameScaffold {
    id: screen
    objectName: "loadingScreen"

    AnimatedEntry {
        anchors.centerIn: parent
        alignment: Qt.point(0, 1)
        distance: screen.height / 2
        TextIcon {
            id: pawn
            glyph: "\uf443"
            size: 160
            RotationAnimation on rotation {
                from: 0
                to: 360
                duration: 1000
                loops: Animation.Infinite
                easing.type: Easing.InOutBack
            }
        }
    }
}
