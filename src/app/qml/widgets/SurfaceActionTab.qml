import QtQuick
import Vorrald

// An action's tab on a LabeledSurface: white, enabled when its action is given.
GameSurfaceButton {
    padding: 8
    color: Theme.ink
    backgroundColor: "white"
}
