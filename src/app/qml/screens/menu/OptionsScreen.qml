import QtQuick
import Vorrald

// The player's options: the window (desktop only), the volumes and the screen transitions, edited
// on a working copy that takes effect with "Save changes". Leaving drops unsaved edits.
GameMenuScaffold {
    id: screen
    objectName: "optionsScreen"

    readonly property bool desktop: Environment.isDesktop
    readonly property real gap: desktop ? 32 : 24

    OptionsWorkingCopy { id: workingCopy }

    // A labelled row: the label in a column of its own on a desktop, above its control on a phone.
    component OptionRow: Item {
        id: row
        property string label
        default property alias control: controlSlot.data
        width: parent ? parent.width : 0
        implicitHeight: screen.desktop ? Math.max(rowLabel.implicitHeight, controlSlot.childrenRect.height)
                                       : rowLabel.implicitHeight + 8 + controlSlot.childrenRect.height
        GameText {
            id: rowLabel
            width: screen.desktop ? 260 : row.width
            y: screen.desktop ? (row.height - implicitHeight) / 2 : 0
            text: row.label
            font.pixelSize: 22
            font.weight: Font.Bold
            elide: Text.ElideRight
        }
        Item {
            id: controlSlot
            x: screen.desktop ? rowLabel.width : 0
            y: screen.desktop ? 0 : rowLabel.implicitHeight + 8
            width: row.width - x
            height: childrenRect.height
        }
    }

    // One button per choice of a working-copy field, sharing the row's width.
    component ChoiceButtons: Row {
        id: choices
        property int field
        property list<optionChoice> options
        width: parent ? parent.width : 0
        spacing: 12
        Repeater {
            model: choices.options
            GameSurfaceButton {
                required property optionChoice modelData
                objectName: "choice-" + modelData.label
                width: (choices.width - (choices.options.length - 1) * choices.spacing) / choices.options.length
                text: modelData.label
                // Reading a property of the copy ties the look to its changes (they share one signal).
                selected: workingCopy.isChanged !== undefined && workingCopy.isChosen(choices.field, modelData.value)
                action: function() { workingCopy.choose(choices.field, modelData.value) }
            }
        }
    }

    component VolumeSlider: GameSlider {
        property int field
        width: parent ? parent.width : 0
        onMoved: (newValue) => workingCopy.choose(field, newValue)
    }

    component Section: LabeledSurface {
        default property alias rows: rowColumn.data
        width: parent ? parent.width : 0
        padding: screen.desktop ? 20 : 16
        Column {
            id: rowColumn
            width: parent.width
            topPadding: 12
            spacing: screen.desktop ? 14 : 18
        }
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, layout.implicitHeight + actions.height + screen.gap)
        interactive: contentHeight > height
        clip: interactive
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: layout
            width: Math.min(scroller.width, 1100)
            spacing: screen.gap
            topPadding: screen.desktop ? 16 : 8

            AnimatedEntry {
                visible: screen.desktop
                alignment: Qt.point(-1, -1)
                width: layout.width
                Section {
                    objectName: "displaySection"
                    label: "Display"
                    OptionRow {
                        label: "Window mode"
                        ChoiceButtons { field: OptionsWorkingCopy.WindowMode; options: workingCopy.windowModeChoices }
                    }
                    OptionRow {
                        label: "Aspect ratio"
                        ChoiceButtons { field: OptionsWorkingCopy.AspectRatio; options: workingCopy.aspectRatioChoices }
                    }
                    OptionRow {
                        label: "UI scaling"
                        ChoiceButtons { field: OptionsWorkingCopy.UiScaling; options: workingCopy.uiScalingChoices }
                    }
                }
            }
            AnimatedEntry {
                alignment: Qt.point(-1, -1)
                width: layout.width
                Section {
                    label: "Audio"
                    OptionRow {
                        label: "Master volume"
                        VolumeSlider {
                            objectName: "slider-masterVolume"
                            field: OptionsWorkingCopy.MasterVolume
                            value: workingCopy.masterVolume
                            accessibleName: "Master volume"
                        }
                    }
                    OptionRow {
                        label: "Effects volume"
                        VolumeSlider {
                            objectName: "slider-effectsVolume"
                            field: OptionsWorkingCopy.EffectsVolume
                            value: workingCopy.effectsVolume
                            accessibleName: "Effects volume"
                        }
                    }
                    OptionRow {
                        label: "Music volume"
                        VolumeSlider {
                            objectName: "slider-musicVolume"
                            field: OptionsWorkingCopy.MusicVolume
                            value: workingCopy.musicVolume
                            accessibleName: "Music volume"
                        }
                    }
                }
            }
            AnimatedEntry {
                alignment: Qt.point(-1, -1)
                width: layout.width
                Section {
                    label: "Accessibility"
                    OptionRow {
                        label: "Screen transitions"
                        ChoiceButtons { field: OptionsWorkingCopy.ScreenTransitions; options: workingCopy.screenTransitionChoices }
                    }
                }
            }
        }

        // After a flexible space, the actions: one row on a desktop, a column on a phone.
        AnimatedEntry {
            id: actions
            alignment: Qt.point(0, 1)
            y: Math.max(layout.implicitHeight + screen.gap, scroller.height - height)
            width: layout.width
            Flow {
                width: parent.width
                spacing: 12
                layoutDirection: Qt.LeftToRight
                GameSurfaceButton {
                    objectName: "saveChanges"
                    width: screen.desktop ? implicitWidth : parent.width
                    text: "Save changes"
                    action: workingCopy.isChanged ? function() { workingCopy.saveChanges() } : null
                }
                GameSurfaceButton {
                    objectName: "discardChanges"
                    width: screen.desktop ? implicitWidth : parent.width
                    text: "Discard changes"
                    action: workingCopy.isChanged ? function() { workingCopy.discardChanges() } : null
                }
                GameSurfaceButton {
                    objectName: "resetToDefault"
                    width: screen.desktop ? implicitWidth : parent.width
                    text: "Reset to default"
                    action: function() { workingCopy.resetToDefault() }
                }
            }
        }
    }
}
