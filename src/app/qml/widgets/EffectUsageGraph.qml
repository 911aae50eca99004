import QtQuick
import Vorrald

// `usage`: how often each effect was applied, a list of {name, count} or a map from name to count
// (a record's effectUsage from StatisticsProvider). The leaders get a segment of their icon in the
// effect's colour, the rest one grey "..." segment.
UsageGraph {
    id: graph
    property var usage: []

    UsageGraphSegments {
        id: rule
        kind: "effect"
        usage: graph.usage
        width: graph.width
    }
    segments: Array.from(rule.segments, (segment) => ({
        icon: segment.icon, text: segment.isRest ? "..." : "", name: segment.isRest ? "Others" : segment.name,
        color: segment.isRest ? Theme.dim : segment.color, value: segment.value
    }))
}
