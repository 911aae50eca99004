#pragma once

#include <QQuickImageProvider>

namespace vorrald {

// Square pictures of a radial gradient, for backgrounds that stretch one to the screen's shape:
// "image://radialGradient/d0d0d0/777777" goes from the first colour in the middle to the second at
// the edge of the inscribed circle and beyond. Made once and stretched, a background costs the
// software renderer a copy per pixel where painting the gradient at full size cost it the
// gradient's arithmetic for every pixel of every frame.
class RadialGradientImages : public QQuickImageProvider {
public:
    // Fine enough that neighbouring pixels of the square differ by less than one shade of grey.
    static constexpr int side = 256;

    RadialGradientImages();

    // An id that is not two colours gives an empty image (and Qt's warning that it failed).
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

}  // namespace vorrald
