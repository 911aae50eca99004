pragma ComponentBehavior: Bound
import QtQuick
import Vorrald

// Short lessons, entering from the right and the left in turn; on a desktop a fifth lists the keys
// (a phone has no keyboard play).
GameMenuScaffold {
    id: screen
    objectName: "helpScreen"

    readonly property bool desktop: Environment.isDesktop
    readonly property var lessons: [
        { heading: "Defend the king", spans: [
            { text: "There is no kingdom without a king, so protect him at all cost" },
            { lineBreak: true },
            { text: "As a king you are allowed to move one tile each turn" }] },
        { heading: "Bolster your ranks", spans: [
            { text: "You can upgrade most things you own, ranging from pieces to the shop or inventory themselves" },
            { text: "\nYou can merge multiple pieces of the same type in the inventory to obtain better variants" }] },
        { heading: "Afflict and Support", spans: [
            { text: "Instead of physically moving, pieces apply effects to" },
            { text: "ALL", emphasized: true },
            { text: "enemy or allied pieces in range" },
            { lineBreak: true },
            { text: "These effects range from simple ones such as:" },
            { effect: "Damage" }, { effect: "Heal" }, { effect: "Shield" },
            { text: "\nto others more complex:" },
            { effect: "Protected" }, { effect: "Poison" }, { effect: "Thorned" }, { effect: "Curse" },
            { lineBreak: true },
            { text: "Only enemy pieces and the player king are capable of" },
            { effect: "Movement" },
            { lineBreak: true },
            { text: "Think outside the box and outsmart your enemies by combining effects in advantageous ways" }] },
        { heading: "Race the board", spans: [
            { text: "The board expands periodically, and so does the enemy's army, so spend your resources wisely" }] },
        ...(desktop ? [keysLesson] : [])
    ]
    // One line per key: the key in bold, then what it does, each line a sentence.
    readonly property var keysLesson: ({ heading: "Keys", spans: keySpans([
        ["Arrows", "Move the cursor over the board"],
        ["Enter", "Select the cursor's tile, place the chosen piece there or move the King there"],
        ["1-5", "Pick a piece in the shop"],
        ["Ctrl+1-6", "Pick a piece in the inventory"],
        ["R", "Reroll the shop"],
        ["U", "Upgrade the shop"],
        ["I", "Upgrade the inventory"],
        ["S", "Battle speed: 1x, 2x, 4x"],
        ["F", "Enemy forecast on or off"],
        ["Space", "Begin the turn"],
        ["+ and -", "Zoom the board in and out"],
        ["Esc", "Pause or resume"]
    ]) })
    function keySpans(lines) {
        const spans = []
        lines.forEach(([key, does], line) => spans.push(
            { text: (line > 0 ? "\n" : "") + key, emphasized: true },
            // The paragraph puts the last line's full stop itself.
            { text: "\u2013 " + does + (line + 1 < lines.length ? "." : "") }))
        return spans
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
            spacing: screen.desktop ? 48 : 36

            Repeater {
                model: screen.lessons
                AnimatedEntry {
                    id: lesson
                    required property var modelData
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
                            spans: lesson.modelData.spans
                            textAlign: Text.AlignHCenter
                            fontSize: screen.desktop ? 22 : 18
                            Accessible.role: Accessible.StaticText
                            Accessible.name: KindCatalog.descriptionText(lesson.modelData.spans)
                        }
                    }
                }
            }
        }
    }
}
