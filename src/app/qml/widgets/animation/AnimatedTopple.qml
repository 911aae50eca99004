import QtQuick

// Tilts and scales its content toward `topple` (normally -1, 0 or 1): t x 5 degrees clockwise and
// 1 + 0.14 t in size, moving linearly over `duration`.
Item {
    id: root
    property real topple: 0
    property int duration: 50
    property real value: topple

    implicitWidth: childrenRect.width
    implicitHeight: childrenRect.height

    Behavior on value { NumberAnimation { duration: root.duration } }

    transform: [
        Rotation { origin.x: root.width / 2; origin.y: root.height / 2; angle: root.value * 5 },
        Scale { origin.x: root.width / 2; origin.y: root.height / 2; xScale: 1 + 0.14 * root.value; yScale: 1 + 0.14 * root.value }
    ]
}
