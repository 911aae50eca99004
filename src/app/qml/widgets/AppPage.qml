import QtQuick
import Vorrald

// An opaque page of a route's stack. A page present when the stack is first built is there at
// once, opaque; one that comes later fades in with a decelerating curve, and one that goes fades
// out in reverse before its view is released. A page's view is built when the page is first seen,
// not while an opaque page above hides it, so that the view's entrances play in sight and read
// the options in force by then. A page that left is never shown again.
Item {
    id: appPage

    property string key
    property bool shown: false
    property Component page
    // Or the view's file instead, for a page seldom seen: its types load when it is first shown
    // rather than with the route.
    property url source
    // The fade's curve; a dialog page fades linearly.
    property int easing: Easing.OutCubic
    // Whether the page hides the pages beneath it (a dialog page does not).
    property bool opaque: true

    // Whether an opaque page above this one passes `test`.
    function opaquePageAbove(test) {
        const pages = parent ? parent.children : []
        for (let i = pages.length - 1; i >= 0 && pages[i] !== appPage; --i) {
            if (pages[i].opaque === true && test(pages[i])) return true
        }
        return false
    }
    // An opaque page above this one is shown.
    readonly property bool covered: opaquePageAbove(page => page.shown === true)
    readonly property bool seen: shown && !covered
    // An opaque page above this one is fully drawn over it: this one is not drawn at all.
    readonly property bool hidden: opaquePageAbove(page => page.opacity === 1)
    // Until the stack is built, `shown` only gives the page's first state: nothing fades.
    property bool built: false

    anchors.fill: parent
    opacity: 0
    visible: opacity > 0 && !hidden
    enabled: seen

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
        source: appPage.source
    }

    NumberAnimation {
        id: fade
        target: appPage
        property: "opacity"
        duration: Theme.pageTransitionMs
        easing.type: appPage.shown ? appPage.easing : (appPage.easing === Easing.OutCubic ? Easing.InCubic : appPage.easing)
        onFinished: if (!appPage.shown) loader.active = false
    }

    onSeenChanged: if (built && seen) loader.active = true
    onShownChanged: {
        if (!built) return
        // Asked for again while it fades out: a new view, made from what holds now, never the one
        // that left.
        if (shown && loader.active) {
            loader.active = false
            loader.active = seen
        }
        fade.stop()
        fade.to = shown ? 1 : 0
        fade.start()
    }
    Component.onCompleted: {
        built = true
        if (!shown) return
        opacity = 1
        loader.active = seen
    }
}
