#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vorrald {

// The volume slider's geometry: a thumb 64 wide travels over the track, and the pointer maps to a
// value so that the thumb's centre follows it, with the ends reached half a thumb before the edges.
class GameSliderGeometry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr double thumbWidth = 64;

    using QObject::QObject;

    // The value from 0 to 1 for a pointer at `x` on a slider `width` wide.
    Q_INVOKABLE static double valueAt(double x, double width);
    // The thumb's left edge for a value on a slider `width` wide.
    Q_INVOKABLE static double thumbX(double value, double width);
};

}  // namespace vorrald
