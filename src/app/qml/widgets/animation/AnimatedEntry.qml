import QtQuick
import Vorrald

// Plays once when first shown: the content slides from `alignment` x `distance` to its place with
// a slight overshoot (only with "Screen transitions" on) while it fades in over half the time.
Item {
    id: entry
    property point alignment: Qt.point(0, 1)
    property real distance: 100
    property int duration: 300

    implicitWidth: childrenRect.width
    implicitHeight: childrenRect.height
    opacity: 0

    transform: Translate { id: shift }

    Component.onCompleted: {
        if (OptionsProvider.screenTransitions) {
            shift.x = alignment.x * distance
            shift.y = alignment.y * distance
        }
        slide.start()
    }

    ParallelAnimation {
        id: slide
        NumberAnimation { target: shift; property: "x"; to: 0; duration: entry.duration; easing.type: Easing.OutBack }
        NumberAnimation { target: shift; property: "y"; to: 0; duration: entry.duration; easing.type: Easing.OutBack }
        NumberAnimation { target: entry; property: "opacity"; from: 0; to: 1; duration: entry.duration / 2; easing.type: Easing.OutCubic }
    }
}
