import QtQuick
import Vorrald

// One visit of the game: a new round, started a second after the route's first frame (a round
// continued at once), with the
// game screen and the pages the round's state calls for (loading, pause, game over) above it. A
// back request never removes a page by itself: the round answers it.
FocusScope {
    id: route
    objectName: "gameRoute"
    focus: true

    // The menu's navigation, to return to the main menu.
    property MenuProvider menu: null
    readonly property alias session: roundSession

    // On the hardware renderers the round draws into a layer of its own, whose renderer goes with
    // the round. The window's renderer keeps every batch it stops using, vertex buffers and all, for
    // good: round after round of boards and queues would add to that pool for the whole session.
    // The texture has the window's pixels, drawn one for one, so the round looks the same.
    layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
    layer.textureSize: Theme.pixelsOf(width, height)

    RoundSession {
        id: roundSession
        objectName: "roundSession"
        onLeaveRequested: if (route.menu) route.menu.back()
    }

    Keys.onEscapePressed: (event) => { roundSession.back(); event.accepted = true }
    Keys.onBackPressed: (event) => { roundSession.back(); event.accepted = true }

    AppPage {
        key: "game"
        shown: true
        page: Component { GameScreen { session: roundSession } }
    }
    AppPage {
        key: "Loading"
        shown: roundSession.metaState === RoundSession.Initializing
        page: Component { LoadingScreen {} }
    }
    AppDialogPage {
        key: "Paused"
        shown: roundSession.metaState === RoundSession.Paused
        page: Component { PauseScreen { session: roundSession } }
    }
    AppDialogPage {
        key: "GameOver"
        shown: roundSession.metaState === RoundSession.Won || roundSession.metaState === RoundSession.Lost
        page: Component { GameOverScreen { session: roundSession } }
    }

    // What the menu holds as the visit is made, read once: a seed chosen on the main menu (or the
    // history's "Play again") plays that round again, "Continue Round" rebuilds the round kept in
    // progress, the history's "Watch" plays a kept round's log. The menu's later choices are the
    // next visit's.
    Component.onCompleted: {
        const menu = route.menu
        roundSession.startAfterFirstFrame(route, menu ? menu.nextRoundSeed : -1, menu ? menu.continuingRound : false,
                                          menu ? menu.watchedLog : "")
    }
}
