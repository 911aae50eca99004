import QtQuick
import Vorrald

// The game route. Until the game screen exists it is a page with its title bar; its back button
// returns to the main menu.
ComingSoonScreen {
    screenKey: "game"
}
