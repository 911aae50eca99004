import QtQuick
import Vorrald

// How often each piece kind was used: the leaders get a segment of their graphic in blue; names of
// no player piece are left out.
UsageGraph {
    kind: "piece"
}
