import QtQuick
import Vorrald

// Text in the game's default style: Lexend 18, weight 600, in ink.
Text {
    color: Theme.ink
    font.family: Theme.fontFamily
    font.pixelSize: Theme.textSize
    font.weight: Theme.textWeight
}
