import QtQuick
import Vorrald

// `usage`: how often each piece kind was used, a list of {name, count} or a map from name to count
// (a record's pieceUsage from StatisticsProvider). The leaders get a segment of their graphic in
// blue, the rest one grey "..." segment; names of no player piece are left out.
UsageGraph {
    id: graph
    property var usage: []

    UsageGraphSegments {
        id: rule
        kind: "piece"
        usage: graph.usage
        width: graph.width
    }
    segments: Array.from(rule.segments, (segment) => ({
        icon: segment.icon, text: segment.isRest ? "..." : "", name: segment.isRest ? "Others" : segment.name,
        color: segment.isRest ? Theme.dim : Theme.accent, value: segment.value
    }))
}
