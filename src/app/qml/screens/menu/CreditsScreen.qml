pragma ComponentBehavior: Bound
import QtQuick
import Vorrald

// Who made the game and what it is made with: the title, then four blocks entering from the left
// and the right in turn.
GameMenuScaffold {
    id: screen
    objectName: "creditsScreen"

    readonly property bool desktop: Environment.isDesktop
    readonly property var blocks: [
        { heading: "Game designed and developed by", lines: ["The Vorrald developers"] },
        { heading: "Icons by", lines: ["Font Awesome Icons", "RPG Awesome"] },
        { heading: "\"Lexend\" Font by", lines: ["Google Fonts"] },
        { heading: "Audio made with", lines: ["Vorrald's own sound generator", "J. S. Bach, Prelude in C major, BWV 846"] }
    ]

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
            Repeater {
                model: screen.blocks
                AnimatedEntry {
                    id: block
                    required property var modelData
                    required property int index
                    objectName: "creditBlock"
                    alignment: Qt.point(index % 2 === 0 ? -1 : 1, 0)
                    width: layout.width
                    Column {
                        width: parent.width
                        spacing: 4
                        GameText {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            text: block.modelData.heading
                            font.pixelSize: screen.desktop ? 22 : 18
                            color: Theme.dim
                            Accessible.role: Accessible.Heading
                            Accessible.name: text
                        }
                        Repeater {
                            model: block.modelData.lines
                            GameText {
                                required property string modelData
                                objectName: "creditLine"
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.Wrap
                                text: modelData
                                font.pixelSize: screen.desktop ? 34 : 26
                                font.weight: Font.Bold
                                Accessible.role: Accessible.StaticText
                                Accessible.name: text
                            }
                        }
                    }
                }
            }
        }
    }
}
