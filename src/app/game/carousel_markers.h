#pragma once

#include <QColor>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace vorrald {

// A page marker of the carousel at a fractional page position: how near its page is shown (0 to
// 1), its width weight (1000 far away, 2000 on its page) and its colour (grey to ink).
struct CarouselMarker {
    int weight;
    QColor color;
};
CarouselMarker carouselMarker(double page, int index);

class CarouselMarkers : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    // {weight, color}
    Q_INVOKABLE QVariantMap marker(double page, int index) const;
};

}  // namespace vorrald
