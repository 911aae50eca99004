import QtQuick
import Vorrald

// The top layer over every screen, in render units, never taking the pointer: "Saving..." while the
// profile is written (for a while after a failed write of it or of the round in progress, a notice
// that it failed), the one tooltip
// beside its control toward the middle of the screen, and the piece being dragged, centred under
// the pointer.
Item {
    id: overlay
    enabled: false

    Loader {
        objectName: "savingIndicator"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        active: PlayerSaveProvider.isInitialized && PlayerSaveProvider.hasProfile && PlayerSaveProvider.isSaving
        sourceComponent: AnimatedEntry {
            alignment: Qt.point(1, 1)
            LoadingIndicator { text: "Saving..." }
        }
    }

    // A write that failed says so for a while in the same corner, so that it never passes for a
    // save; the log keeps the reason.
    Loader {
        objectName: "saveFailedNotice"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        active: saveFailure.running && !PlayerSaveProvider.isSaving
        sourceComponent: AnimatedEntry {
            alignment: Qt.point(1, 1)
            Surface {
                padding: 12
                Row {
                    spacing: 10
                    TextIcon { anchors.verticalCenter: parent.verticalCenter; glyph: "\uf071"; color: Theme.enemy }
                    GameText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: saveFailure.what
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
            }
        }
    }
    Timer {
        id: saveFailure
        interval: 4000
        property string what: "Could not save your profile"
        function show(text) {
            what = text
            restart()
        }
    }
    Connections {
        target: PlayerSaveProvider
        function onSaveFailed() { saveFailure.show("Could not save your profile") }
    }
    Connections {
        target: KeptRound
        function onWriteFailed() { saveFailure.show("Could not save the round in progress") }
    }

    Item {
        id: tooltipLayer
        objectName: "tooltipLayer"
        x: TooltipProvider.placedX
        y: TooltipProvider.alignBottom ? TooltipProvider.placedY - height : TooltipProvider.placedY
        width: TooltipProvider.width
        height: tooltipLoader.item ? (tooltipLoader.item as Item).height : 0
        visible: TooltipProvider.isShown

        Loader {
            id: tooltipLoader
            width: parent.width
            // A new tooltip enters afresh; the same one moving stays.
            property Component shownContent: TooltipProvider.content
            onShownContentChanged: {
                active = false
                active = shownContent !== null
            }
            active: false
            sourceComponent: AnimatedEntry {
                width: tooltipLoader.width
                height: content.item ? (content.item as Item).height : 0
                alignment: Qt.point(0, -1)
                distance: 16
                Loader {
                    id: content
                    width: parent.width
                    sourceComponent: tooltipLoader.shownContent
                }
            }
        }
    }

    // The piece being dragged. Its view loads with the first drag, so that its types do not load
    // with the main menu; it stays for the drags after.
    Loader {
        id: draggedPiece
        active: false
        source: Qt.resolvedUrl("DraggedPiece.qml")
        Connections {
            target: DragDropProvider
            function onChanged() { if (DragDropProvider.isDragging) draggedPiece.active = true }
        }
    }
}
