import QtQuick
import Vorrald
import VorraldShots

// Every shared control in each of its looks, for the screenshot tool only. The tool hovers and
// presses the controls of the "hovered" and "pressed" columns through their button states.
Window {
    id: window
    width: 1920
    height: 1080
    color: "black"

    onWidthChanged: GameMediaQueryProvider.setWindowSize(width, height)
    onHeightChanged: GameMediaQueryProvider.setWindowSize(width, height)
    Component.onCompleted: GameMediaQueryProvider.setWindowSize(width, height)

    readonly property var looks: ["normal", "hovered", "pressed", "disabled", "selected"]
    readonly property var effect: KindCatalog.effect("Damage")
    readonly property var piece: KindCatalog.piece("Rook")

    GameScaffold {
        anchors.fill: parent

        Row {
            id: header
            x: 260
            y: 24
            spacing: 0
            Repeater {
                model: window.looks
                GameText {
                    required property string modelData
                    width: 240
                    text: modelData
                }
            }
        }

        Column {
            x: 24
            y: 64
            spacing: 14

            Repeater {
                model: ["GameSurfaceButton", "GameTextButton", "GameIconButton", "GameExitButton", "EffectChip", "PieceChip", "PawnsChip"]
                Row {
                    id: controlRow
                    required property string modelData
                    height: 64
                    GameText {
                        width: 236
                        anchors.verticalCenter: parent.verticalCenter
                        text: controlRow.modelData
                    }
                    Repeater {
                        model: window.looks
                        Item {
                            id: cell
                            required property string modelData
                            objectName: "look-" + modelData
                            width: 240
                            height: 64
                            Loader {
                                anchors.verticalCenter: parent.verticalCenter
                                sourceComponent: controlRow.modelData === "GameSurfaceButton" ? surfaceButton
                                               : controlRow.modelData === "GameTextButton" ? textButton
                                               : controlRow.modelData === "GameIconButton" ? iconButton
                                               : controlRow.modelData === "GameExitButton" ? exitButton
                                               : controlRow.modelData === "EffectChip" ? effectChip
                                               : controlRow.modelData === "PieceChip" ? pieceChip : pawnsChip
                                property bool disabledLook: cell.modelData === "disabled"
                                property bool selectedLook: cell.modelData === "selected"
                            }
                        }
                    }
                }
            }

            Row {
                spacing: 24
                LabeledSurface {
                    width: 420
                    label: "Labeled surface"
                    tooltip: Component { GameTooltip { titleText: "Help"; GameText { text: "A tooltip" } } }
                    actions: [
                        SurfaceActionTab { text: "Action"; action: function() {} },
                        SurfaceActionTab { text: "Off" }
                    ]
                    GameText { text: "Content of the surface" }
                }
                Column {
                    spacing: 8
                    ProgressBar { width: 300; progress: 0; label: "0 / 3" }
                    ProgressBar { width: 300; progress: 0.5; label: "1 / 2" }
                    ProgressBar { width: 300; progress: 1; label: "Done" }
                }
                PriceTag {
                    price: 3
                    Rectangle { width: 72; height: 72; radius: 8; color: "white" }
                }
                Column {
                    spacing: 8
                    LoadingIndicator { text: "Saving..." }
                    BlankLine {}
                    GameHorizontalDivider { width: 200 }
                }
                GameVerticalDivider { height: 120 }
                Rectangle {
                    width: 160; height: 72; radius: 8
                    color: detector.down ? Theme.accent : "white"
                    GameText { anchors.centerIn: parent; text: "Gesture area" }
                    CursorGestureDetector {
                        id: detector
                        property bool down: false
                        anchors.fill: parent
                        onTapDown: down = true
                        onTapUp: down = false
                        onTapCancel: down = false
                    }
                }
            }
            RichDescription {
                width: 900
                spans: PieceMaker.sampleDescription()
            }
        }
    }

    Component {
        id: surfaceButton
        GameSurfaceButton {
            width: 200
            text: "Continue"
            shadow: true
            selected: parent.selectedLook
            action: parent.disabledLook ? null : function() {}
        }
    }
    Component {
        id: textButton
        GameTextButton {
            text: "New Round"
            fontSize: 28
            selected: parent.selectedLook
            action: parent.disabledLook ? null : function() {}
        }
    }
    Component {
        id: iconButton
        GameIconButton {
            glyph: "\uf0a8"
            size: 28
            selected: parent.selectedLook
            action: parent.disabledLook ? null : function() {}
        }
    }
    Component {
        id: exitButton
        GameExitButton {
            size: 28
            selected: parent.selectedLook
            action: parent.disabledLook ? null : function() {}
        }
    }
    Component {
        id: effectChip
        EffectChip {
            effect: window.effect
            strength: 2
            showName: true
            selected: parent.selectedLook
            isEnabled: !parent.disabledLook
        }
    }
    Component {
        id: pieceChip
        PieceChip {
            piece: window.piece
            selected: parent.selectedLook
            isEnabled: !parent.disabledLook
        }
    }
    Component {
        id: pawnsChip
        PawnsChip {
            pawns: 3
            selected: parent.selectedLook
            isEnabled: !parent.disabledLook
        }
    }

    RootOverlay {
        anchors.fill: parent
    }
}
