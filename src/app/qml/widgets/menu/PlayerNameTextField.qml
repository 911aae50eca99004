import QtQuick
import QtQuick.Controls.Basic
import Vorrald

// The player's name: one line of large centred text on a white rounded fill, focused when shown,
// "Player" as a hint while empty, at most 24 characters (longer input, pasted too, is cut; the
// profile counts code points, so an emoji is one character and never cut in half), with a dark
// border while focused. Copy, cut, paste and select-all work as in any text field.
TextField {
    id: field
    Accessible.name: "Player name"
    Accessible.description: hint.text
    horizontalAlignment: TextInput.AlignHCenter
    color: Theme.ink
    font.family: Theme.fontFamily
    font.pixelSize: 40
    font.weight: Font.DemiBold
    selectByMouse: true
    focus: true
    padding: 16
    // The style adds to the left only; the centred text wants both sides alike.
    leftPadding: padding
    implicitWidth: 520

    // The text before the last edit, to cut what the edit inserted when it does not fit.
    property string keptText

    onTextEdited: {
        const fitted = PlayerSaveProvider.fittedNameEdit(field.keptText, field.text)
        if (fitted !== field.text) {
            // The caret stays after what was inserted, as far as it was kept.
            const caret = fitted.length - (field.text.length - field.cursorPosition)
            field.text = fitted
            field.cursorPosition = Math.max(0, caret)
        }
        field.keptText = field.text
    }

    background: Rectangle {
        radius: 12
        color: "white"
        border.color: Theme.ink
        border.width: field.activeFocus ? 2 : 0
    }

    // The hint of our own: the style's placeholder hides itself in a focused, centred field, and
    // this field is always both.
    Text {
        id: hint
        objectName: "playerNameHint"
        x: field.leftPadding
        y: field.topPadding
        width: field.width - field.leftPadding - field.rightPadding
        height: field.height - field.topPadding - field.bottomPadding
        visible: field.length === 0 && field.preeditText === ""
        text: "Player"
        color: Theme.muted
        font: field.font
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        Accessible.ignored: true
    }

    Component.onCompleted: forceActiveFocus()
}
