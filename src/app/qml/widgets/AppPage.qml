import QtQuick
import Vorrald

// An opaque page of a route's stack. A page present when the stack is first built is there at
// once; one that comes later fades in with a decelerating curve, and one that goes fades out in
// reverse before its view is released.
Item {
    id: appPage

    property string key
    property bool shown: false
    property Component page
    // The fade's curve; a dialog page fades linearly.
    property int easing: Easing.OutCubic

    anchors.fill: parent
    opacity: 0
    visible: opacity > 0
    enabled: shown

    // Opaque to the pointer as well: presses and hover never reach the pages beneath.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: (wheel) => { wheel.accepted = true }
    }

    Loader {
        id: loader
        objectName: "page-" + appPage.key
        anchors.fill: parent
        focus: appPage.shown
        active: false
        sourceComponent: appPage.page
    }

    NumberAnimation {
        id: fade
        target: appPage
        property: "opacity"
        duration: Theme.pageTransitionMs
        easing.type: appPage.shown ? appPage.easing : (appPage.easing === Easing.OutCubic ? Easing.InCubic : appPage.easing)
        onFinished: if (!appPage.shown) loader.active = false
    }

    onShownChanged: {
        if (shown) loader.active = true
        fade.stop()
        fade.to = shown ? 1 : 0
        fade.start()
    }
    Component.onCompleted: {
        if (!shown) return
        loader.active = true
        opacity = 1
    }
}
