#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vorrald {

// A page marker of the carousel at a fractional page position: how near its page is shown (0 to
// 1), its width weight (1000 far away, 2000 on its page) and its colour (grey to ink).
struct CarouselMarker {
    Q_GADGET
    QML_VALUE_TYPE(carouselMarker)
    Q_PROPERTY(int weight MEMBER weight CONSTANT)
    Q_PROPERTY(QColor color MEMBER color CONSTANT)

public:
    int weight = 0;
    QColor color;
};
CarouselMarker carouselMarker(double page, int index);

class CarouselMarkers : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE vorrald::CarouselMarker marker(double page, int index) const { return carouselMarker(page, index); }
};

}  // namespace vorrald
