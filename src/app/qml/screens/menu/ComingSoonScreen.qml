import QtQuick
import Vorrald

// The page of a screen that is not built yet: its title bar and "Coming soon".
GameMenuScaffold {
    id: screen
    property string screenKey
    readonly property var titles: ({
        game: "New Round", options: "Options", catalog: "Catalog", achievements: "Achievements",
        statistics: "Statistics", help: "Help", credits: "Credits"
    })
    title: titles[screenKey] || ""

    GameText {
        objectName: "comingSoon"
        anchors.centerIn: parent
        text: "Coming soon"
        font.pixelSize: 40
        color: Theme.dim
    }
}
