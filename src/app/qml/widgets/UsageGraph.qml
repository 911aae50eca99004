pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Vorrald

// `segments`: a list of {icon ({text, set} or null), text, name, color, value}, drawn in one row.
// Each segment's share of the width follows its value + 1 (so a 0 still shows); its fill is its
// colour at alpha 61/255, the row's outer corners are rounder than the inner ones, and its label
// (the icon, else the text) is centred in its colour. No segments: an empty row.
Item {
    id: graph
    property var segments: []
    property real gap: 4
    property real labelSize: 16

    readonly property bool isEmpty: segments.length === 0
    readonly property real totalWeight: segments.reduce((sum, segment) => sum + segment.value + 1, 0)
    readonly property real widthForSegments: Math.max(0, width - gap * Math.max(0, segments.length - 1))

    implicitWidth: 320
    implicitHeight: Environment.isDesktop ? 40 : 48

    Row {
        spacing: graph.gap
        Repeater {
            model: graph.segments
            Item {
                id: segment
                required property var modelData
                required property int index
                readonly property real outer: Math.min(8, width / 2, height / 2)
                readonly property real inner: Math.min(2, width / 2, height / 2)
                readonly property real leftRadius: index === 0 ? outer : inner
                readonly property real rightRadius: index === graph.segments.length - 1 ? outer : inner

                width: graph.widthForSegments * (modelData.value + 1) / graph.totalWeight
                height: graph.height
                Accessible.role: Accessible.StaticText
                Accessible.name: modelData.name + ": " + modelData.value

                Shape {
                    anchors.fill: parent
                    antialiasing: true
                    ShapePath {
                        strokeWidth: -1
                        fillColor: Qt.rgba(segment.modelData.color.r, segment.modelData.color.g, segment.modelData.color.b, 61 / 255)
                        startX: segment.leftRadius
                        startY: 0
                        PathLine { x: segment.width - segment.rightRadius; y: 0 }
                        PathArc { x: segment.width; y: segment.rightRadius; radiusX: segment.rightRadius; radiusY: segment.rightRadius }
                        PathLine { x: segment.width; y: segment.height - segment.rightRadius }
                        PathArc { x: segment.width - segment.rightRadius; y: segment.height; radiusX: segment.rightRadius; radiusY: segment.rightRadius }
                        PathLine { x: segment.leftRadius; y: segment.height }
                        PathArc { x: 0; y: segment.height - segment.leftRadius; radiusX: segment.leftRadius; radiusY: segment.leftRadius }
                        PathLine { x: 0; y: segment.leftRadius }
                        PathArc { x: segment.leftRadius; y: 0; radiusX: segment.leftRadius; radiusY: segment.leftRadius }
                    }
                }
                TextIcon {
                    visible: segment.modelData.icon !== null && segment.modelData.icon !== undefined
                    anchors.centerIn: parent
                    icon: visible ? segment.modelData.icon : null
                    color: segment.modelData.color
                    size: graph.labelSize
                }
                GameText {
                    visible: !(segment.modelData.icon)
                    anchors.centerIn: parent
                    // "..." sits on the baseline: lift it to the middle of the bar.
                    anchors.verticalCenterOffset: text === "..." ? -graph.labelSize / 4 : 0
                    text: segment.modelData.text || ""
                    color: segment.modelData.color
                    font.pixelSize: graph.labelSize
                    font.weight: Font.Medium
                }
            }
        }
    }
}
