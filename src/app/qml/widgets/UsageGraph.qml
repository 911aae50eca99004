pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Vorrald

// `usage`: how often each kind (`kind`, "piece" or "effect") was used, as a record of
// StatisticsProvider or the round's report has it. The leaders get a segment of their icon, the rest
// one grey "..." segment, drawn in one row. Each segment's share of the width follows its value + 1
// (so a 0 still shows); its fill is its colour at alpha 61/255, the row's outer corners are rounder
// than the inner ones, and its label is centred in its colour. No segments: an empty row.
Item {
    id: graph
    property usageList usage
    property string kind: "piece"
    property real gap: 4
    property real labelSize: 16
    readonly property alias segments: rule.segments

    readonly property bool isEmpty: segments.length === 0
    readonly property real totalWeight: Array.from(segments).reduce((sum, segment) => sum + segment.value + 1, 0)
    readonly property real widthForSegments: Math.max(0, width - gap * Math.max(0, segments.length - 1))

    implicitWidth: 320
    implicitHeight: Environment.isDesktop ? 40 : 48

    UsageGraphSegments {
        id: rule
        kind: graph.kind
        usage: graph.usage
        width: graph.width
    }

    Row {
        spacing: graph.gap
        Repeater {
            model: graph.segments
            Item {
                id: segment
                required property usageSegment modelData
                required property int index
                // Pieces in blue, effects in their own colours.
                readonly property color color: modelData.isRest ? Theme.dim : graph.kind === "effect" ? modelData.color : Theme.accent
                readonly property real outer: Math.min(8, width / 2, height / 2)
                readonly property real inner: Math.min(2, width / 2, height / 2)
                readonly property real leftRadius: index === 0 ? outer : inner
                readonly property real rightRadius: index === graph.segments.length - 1 ? outer : inner

                width: graph.widthForSegments * (modelData.value + 1) / graph.totalWeight
                height: graph.height
                Accessible.role: Accessible.StaticText
                Accessible.name: (modelData.isRest ? "Others" : modelData.name) + ": " + modelData.value

                Shape {
                    anchors.fill: parent
                    antialiasing: true
                    ShapePath {
                        strokeWidth: -1
                        fillColor: Qt.rgba(segment.color.r, segment.color.g, segment.color.b, 61 / 255)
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
                    visible: !segment.modelData.isRest
                    anchors.centerIn: parent
                    icon: segment.modelData.icon
                    color: segment.color
                    size: graph.labelSize
                }
                GameText {
                    visible: segment.modelData.isRest
                    anchors.centerIn: parent
                    // "..." sits on the baseline: lift it to the middle of the bar.
                    anchors.verticalCenterOffset: -graph.labelSize / 4
                    text: "..."
                    color: segment.color
                    font.pixelSize: graph.labelSize
                    font.weight: Font.Medium
                }
            }
        }
    }
}
