import QtQuick
import Vorrald

// Every effect and piece kind of the game. Choosing a kind shows its details and its moves drawn
// on a small board; choosing it again hides them. A new visit starts without a choice.
GameMenuScaffold {
    id: screen
    objectName: "catalogScreen"

    readonly property bool desktop: Environment.isDesktop
    readonly property real gap: desktop ? 32 : 24
    readonly property real detailsWidth: 460

    property string selectedName: ""
    function select(name) { selectedName = selectedName === name ? "" : name }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: layout.implicitHeight
        interactive: contentHeight > height
        clip: interactive
        boundsBehavior: Flickable.StopAtBounds

        // Desktop: the catalogue beside the chosen kind; phone: the chosen kind under it.
        Flow {
            id: layout
            width: scroller.width
            spacing: screen.gap
            topPadding: screen.desktop ? 16 : 8
            bottomPadding: 16

            AnimatedEntry {
                alignment: Qt.point(-1, -1)
                width: screen.desktop ? layout.width - screen.detailsWidth - screen.gap : layout.width
                Column {
                    width: parent.width
                    spacing: screen.gap
                    EffectsCatalog { width: parent.width }
                    PlayerPiecesCatalog {
                        width: parent.width
                        selectedName: screen.selectedName
                        onChosen: (name) => screen.select(name)
                    }
                    SpecialPiecesCatalog {
                        width: parent.width
                        selectedName: screen.selectedName
                        onChosen: (name) => screen.select(name)
                    }
                    EnemyPiecesCatalog {
                        width: parent.width
                        selectedName: screen.selectedName
                        onChosen: (name) => screen.select(name)
                    }
                }
            }

            Loader {
                id: chosenKind
                width: screen.desktop ? screen.detailsWidth : layout.width
                active: screen.selectedName !== ""
                sourceComponent: Column {
                    spacing: screen.gap
                    AnimatedEntry {
                        alignment: screen.desktop ? Qt.point(1, -1) : Qt.point(1, 1)
                        width: chosenKind.width
                        LabeledSurface {
                            objectName: "pieceDetails"
                            width: parent.width
                            label: "Piece Details"
                            padding: screen.desktop ? 20 : 16
                            PieceDetail {
                                width: parent.width
                                y: 10
                                height: implicitHeight
                                kind: KindCatalog.pieceKind(screen.selectedName)
                                showDescription: true
                            }
                        }
                    }
                    AnimatedEntry {
                        alignment: Qt.point(1, 1)
                        width: chosenKind.width
                        LabeledSurface {
                            objectName: "movePattern"
                            width: parent.width
                            label: "Move Pattern"
                            padding: screen.desktop ? 20 : 16
                            Item {
                                width: parent.width
                                height: pattern.height + 10
                                MovePatternBoard {
                                    id: pattern
                                    y: 10
                                    width: parent.width
                                    kindName: screen.selectedName
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
