pragma ComponentBehavior: Bound
import QtQuick
import Vorrald

// Who made the game and what it is made with: the title, then four blocks entering from the left
// and the right in turn.
GameMenuScaffold {
    id: screen
    objectName: "creditsScreen"

    readonly property bool desktop: Environment.isDesktop

    // A heading over its lines, entering from the left, or from the right when `fromRight`.
    component CreditBlock: AnimatedEntry {
        id: block
        property string heading
        property bool fromRight: false
        default property alias lines: blockColumn.data
        objectName: "creditBlock"
        alignment: Qt.point(fromRight ? 1 : -1, 0)
        width: parent ? parent.width : 0
        Column {
            id: blockColumn
            width: parent.width
            spacing: 4
            GameText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: block.heading
                font.pixelSize: screen.desktop ? 22 : 18
                color: Theme.dim
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
        }
    }
    component CreditLine: GameText {
        objectName: "creditLine"
        width: parent ? parent.width : 0
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font.pixelSize: screen.desktop ? 34 : 26
        font.weight: Font.Bold
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: layout.implicitHeight
        interactive: contentHeight > height
        clip: interactive
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: layout
            width: scroller.width
            topPadding: screen.desktop ? 16 : 8
            bottomPadding: 24
            spacing: screen.desktop ? 40 : 32

            AnimatedEntry {
                anchors.horizontalCenter: parent.horizontalCenter
                alignment: Qt.point(0, -1)
                GameTitle {}
            }
            Item { width: 1; height: screen.desktop ? 24 : 16 }
            CreditBlock {
                heading: "Game designed and developed by"
                CreditLine { text: "The Vorrald developers" }
            }
            CreditBlock {
                heading: "Icons by"
                fromRight: true
                CreditLine { text: "Font Awesome Icons" }
                CreditLine { text: "RPG Awesome" }
            }
            CreditBlock {
                heading: "\"Lexend\" Font by"
                CreditLine { text: "Google Fonts" }
            }
            CreditBlock {
                heading: "Audio made with"
                fromRight: true
                CreditLine { text: "Vorrald's own sound generator" }
                CreditLine { text: "J. S. Bach, Prelude in C major, BWV 846" }
            }
        }
    }
}
