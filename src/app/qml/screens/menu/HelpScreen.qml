pragma ComponentBehavior: Bound
import QtQuick
import Vorrald

// Short lessons, entering from the right and the left in turn; on a desktop a fifth lists the keys
// (a phone has no keyboard play).
GameMenuScaffold {
    id: screen
    objectName: "helpScreen"

    readonly property bool desktop: Environment.isDesktop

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
            spacing: screen.desktop ? 48 : 36

            Repeater {
                model: KindCatalog.helpLessons(screen.desktop)
                AnimatedEntry {
                    id: lesson
                    required property helpLesson modelData
                    required property int index
                    objectName: "lesson-" + index
                    alignment: Qt.point(index % 2 === 0 ? 1 : -1, 0)
                    width: layout.width
                    Column {
                        width: parent.width
                        spacing: 12
                        GameText {
                            objectName: "lessonHeading"
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            text: lesson.modelData.heading
                            font.pixelSize: screen.desktop ? 40 : 32
                            font.weight: Theme.heaviest
                            Accessible.role: Accessible.Heading
                            Accessible.name: text
                        }
                        RichDescription {
                            objectName: "lessonText"
                            width: parent.width
                            spans: lesson.modelData.description
                            textAlign: Text.AlignHCenter
                            fontSize: screen.desktop ? 22 : 18
                            Accessible.role: Accessible.StaticText
                            Accessible.name: KindCatalog.descriptionText(lesson.modelData.description)
                        }
                    }
                }
            }
        }
    }
}
