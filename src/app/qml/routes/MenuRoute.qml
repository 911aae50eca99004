import QtQuick
import Vorrald

// The menu route's page stack, rebuilt from the navigation, profile and start-up state: the main
// menu, the chosen screen, the intro while there is no profile (the notice of a profile that could
// not be read, when it stays in place), the question before a new round replaces a round kept in
// progress, the loading screen while start-up or the profile's creation runs. Pages that come or go
// fade.
FocusScope {
    id: route
    objectName: "menuRoute"
    focus: true

    MenuProvider {
        id: menuProvider
        objectName: "menuProvider"
    }

    readonly property string chosenScreen: menuProvider.screen !== MenuProvider.Menu ? menuProvider.screenKey : ""

    // The route's back request (Escape, the system back button or gesture).
    Keys.onEscapePressed: (event) => { event.accepted = menuProvider.back() }
    Keys.onBackPressed: (event) => { event.accepted = menuProvider.back() }

    AppPage {
        key: "menu"
        shown: true
        page: Component { MenuScreen { menu: menuProvider } }
    }
    // The chosen screen stays on its page while the page fades out.
    property string lastScreen: ""
    onChosenScreenChanged: if (chosenScreen !== "") lastScreen = chosenScreen

    AppPage {
        key: "screen"
        shown: route.chosenScreen !== ""
        page: Component {
            // The chosen screen's view, from the menu's table of screens.
            Loader {
                id: screenLoader
                focus: true
                readonly property string screenKey: route.lastScreen
                // Both the key's change and the completion may ask for the same screen.
                property string loadedKey: ""
                function load() {
                    const entry = menuProvider.screenEntry(screenKey)
                    if (!entry.page || screenKey === loadedKey) return
                    loadedKey = screenKey
                    const properties = { menu: menuProvider }
                    if (entry.hasTitle) properties.title = entry.title
                    setSource(Qt.resolvedUrl("../" + entry.page), properties)
                }
                onScreenKeyChanged: load()
                Component.onCompleted: load()
            }
        }
    }
    AppPage {
        key: "intro"
        shown: menuProvider.pages.indexOf("intro") >= 0
        source: Qt.resolvedUrl("../screens/menu/IntroScreen.qml")
    }
    AppPage {
        key: "unreadableProfile"
        shown: menuProvider.pages.indexOf("unreadableProfile") >= 0
        source: Qt.resolvedUrl("../screens/menu/UnreadableProfileScreen.qml")
    }
    AppDialogPage {
        key: "abandonQuestion"
        shown: menuProvider.pages.indexOf("abandonQuestion") >= 0
        page: Component { AbandonRoundScreen { menu: menuProvider } }
    }
    AppPage {
        key: "loading"
        shown: menuProvider.pages.indexOf("loading") >= 0
        page: Component { LoadingScreen {} }
    }

    // Once the intro leaves, the keys come back to the route (its name field had them).
    Connections {
        target: menuProvider
        function onChanged() {
            if (menuProvider.pages.indexOf("intro") < 0) route.forceActiveFocus()
        }
    }

    Component.onCompleted: {
        forceActiveFocus()
        // Start-up begins once the route has drawn its first frame.
        StartupProvider.initializeAfterFirstFrame(route)
    }
}
