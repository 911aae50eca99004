import QtQuick
import Vorrald

// Under "New Round": the seed of the next round, empty for a new random one. The same seed plays
// the same round again (the pause and game-over dialogs show a round's seed).
Row {
    id: field
    // The seed typed, or -1 while empty.
    readonly property real seed: input.text === "" ? -1 : Number(input.text)
    spacing: 8
    topPadding: 2
    bottomPadding: 6

    GameText {
        anchors.verticalCenter: parent.verticalCenter
        text: "Seed:"
        font.pixelSize: 18
    }
    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 160
        height: 32
        radius: 8
        color: "white"
        border.width: input.activeFocus ? 2 : 1
        border.color: input.activeFocus ? Theme.ink : Theme.muted

        TextInput {
            id: input
            objectName: "roundSeedInput"
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            verticalAlignment: TextInput.AlignVCenter
            font.family: Theme.fontFamily
            font.pixelSize: 18
            color: Theme.ink
            selectByMouse: true
            // A round seed is 32 bits.
            maximumLength: 10
            validator: RegularExpressionValidator { regularExpression: /^(|[0-9]{1,9}|[1-3][0-9]{9}|4[01][0-9]{8}|42[0-8][0-9]{7}|429[0-3][0-9]{6}|4294[0-8][0-9]{5}|42949[0-5][0-9]{4}|429496[0-6][0-9]{3}|4294967[01][0-9]{2}|42949672[0-8][0-9]|429496729[0-5])$/ }
            Accessible.role: Accessible.EditableText
            Accessible.name: "Round seed"
            Accessible.description: "Empty for a new random round"
            Keys.onEscapePressed: (event) => { focus = false; event.accepted = true }

            GameText {
                anchors.verticalCenter: parent.verticalCenter
                visible: input.text === "" && !input.activeFocus
                text: "random"
                color: Theme.muted
                font.pixelSize: 18
            }
        }
    }
}
