import QtQuick
import Vorrald

// How often each effect was applied: the leaders get a segment of their icon in the effect's colour.
UsageGraph {
    kind: "effect"
}
