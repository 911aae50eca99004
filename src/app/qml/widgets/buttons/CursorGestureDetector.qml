import QtQuick

// A tap detector over its whole area (transparent parts too) with the hand cursor, that lets the
// pointer reach the controls below (pointer handlers only watch, they do not take the events);
// handle whichever of its signals you need.
Item {
    id: detector

    signal tap()
    signal tapDown()
    signal tapUp()
    signal tapCancel()
    signal enter()
    signal exit()

    TapHandler {
        gesturePolicy: TapHandler.ReleaseWithinBounds
        grabPermissions: PointerHandler.ApprovesTakeOverByAnything
        onPressedChanged: {
            if (pressed) {
                detector.tapDown()
            }
        }
        onTapped: {
            detector.tapUp()
            detector.tap()
        }
        onCanceled: detector.tapCancel()
    }
    HoverHandler {
        cursorShape: Qt.PointingHandCursor
        onHoveredChanged: hovered ? detector.enter() : detector.exit()
    }
}
