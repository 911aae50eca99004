import QtQuick
import Vorrald

// A menu screen's title: a back button (to the main menu) and the title in large bold type.
Row {
    id: bar
    property string title
    property MenuProvider menu
    spacing: 16

    GameIconButton {
        objectName: "backButton"
        accessibleName: "Back"
        anchors.verticalCenter: parent.verticalCenter
        glyph: "\uf0a8"
        size: Environment.isDesktop ? 40 : 48
        action: function() { bar.menu.setScreen("menu") }
    }
    GameText {
        anchors.verticalCenter: parent.verticalCenter
        text: bar.title
        font.pixelSize: Environment.isDesktop ? 56 : 64
        font.weight: Font.Bold
    }
}
