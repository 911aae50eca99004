import QtQuick
import Vorrald

// One part of the catalog: a labelled surface whose question mark explains it, holding a centred,
// wrapping flow of items.
LabeledSurface {
    id: section
    // The tooltip's sentences, one per line.
    property list<string> explanation
    default property alias items: flow.data

    padding: Environment.isDesktop ? 20 : 14
    tooltip: Component {
        GameTooltip {
            width: Environment.isDesktop ? 350 : 250
            titleText: section.label
            GameText {
                width: parent.width
                wrapMode: Text.Wrap
                text: section.explanation.join("\n")
            }
        }
    }

    Item {
        width: parent.width
        height: flow.height + 12
        ParagraphLayout {
            id: flow
            y: 12
            width: parent.width
            height: implicitHeight
            alignment: Qt.AlignHCenter
            spacing: 8
        }
    }
}
