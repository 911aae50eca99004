import QtQuick
import Vorrald

// The behaviour every clickable control shares (press, hover, sounds, tooltip, the pressed flash),
// kept in C++ by GameButtonState; a control adds its look, drawn from `pressed`, `hovered`,
// `selected` and `isEnabled`. A button is enabled exactly when it has an `action`.
Item {
    id: button

    // Run on tap; a button without one is drawn disabled. A function, which QML can hold only as var.
    property var action: null
    // The control reacts (chips, tiles and queue items set it although they have no action).
    property bool isEnabled: action !== null
    property bool selected: false
    property bool focused: false
    property Component tooltip: null
    // Why the button is disabled, where nothing else on screen says so: shown while disabled,
    // in place of `tooltip` (which a disabled button does not show on hover).
    property Component disabledReason: null
    // What a screen reader says, and what the automated drive finds the control by.
    property string accessibleName: ""
    readonly property bool pressed: buttonState.pressed
    readonly property bool hovered: buttonState.hovered

    // Each hover enter (true) and exit (false).
    signal hover(bool entered)

    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.focusable: true
    Accessible.selected: selected
    // A nameless button is decoration to a screen reader. A named one that cannot be used now
    // reports itself disabled (platform/accessible_control).
    Accessible.ignored: accessibleName === ""
    Accessible.onPressAction: {
        if (!button.isEnabled) return
        buttonState.tapDown()
        buttonState.tapUp()
        buttonState.tap()
    }

    GameButtonState {
        id: buttonState
        enabled: button.isEnabled
        tooltip: button.tooltip
        disabledReason: button.disabledReason
        control: button
        onTapped: if (button.action) button.action.call(button)
        onHoverChanged: (entered) => button.hover(entered)
    }

    MouseArea {
        id: pointer
        objectName: "pointer"
        anchors.fill: parent
        z: 1000
        // Only a desktop's pointer hovers. A touch enters the area as it presses, and a phone
        // shows the tooltip on a held press instead. A disabled control takes no hover, and
        // leaving it out spares every frame's hover search the walk to it.
        hoverEnabled: Environment.isDesktop && button.enabled
        cursorShape: Qt.PointingHandCursor
        onPressed: buttonState.tapDown()
        onReleased: {
            if (containsMouse) {
                buttonState.tapUp()
                buttonState.tap()
            } else {
                buttonState.tapCancel()
            }
        }
        onCanceled: buttonState.tapCancel()
        onEntered: if (Environment.isDesktop) buttonState.setHovered(true)
        onExited: if (Environment.isDesktop) buttonState.setHovered(false)
    }

    // A control removed under the pointer gets no exit from it: its hover ends here, so that
    // whoever follows the hover (a tile's targets, a tooltip) lets go.
    Component.onDestruction: if (buttonState.hovered) buttonState.setHovered(false)
}
