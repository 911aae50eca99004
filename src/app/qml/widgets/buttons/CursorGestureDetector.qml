import QtQuick

// A tap detector over its whole area (transparent parts too) with the hand cursor, that lets the
// pointer reach the controls below; handle whichever of its signals you need.
MouseArea {
    id: detector

    signal tap()
    signal tapDown()
    signal tapUp()
    signal tapCancel()
    signal enter()
    signal exit()

    hoverEnabled: true
    cursorShape: Qt.PointingHandCursor
    propagateComposedEvents: true

    onPressed: (mouse) => { detector.tapDown(); mouse.accepted = true }
    onReleased: (mouse) => {
        if (containsMouse) {
            detector.tapUp()
            detector.tap()
        } else {
            detector.tapCancel()
        }
        mouse.accepted = false
    }
    onCanceled: detector.tapCancel()
    onEntered: detector.enter()
    onExited: detector.exit()
}
