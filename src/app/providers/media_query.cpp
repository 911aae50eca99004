/*
 * Computes the layout in one pass, each value from those before it: the ratio, the render size,
 * the scale that fits it into the window, then the centring offset. The conversions between window
 * and render units only read that result.
 */
#include "providers/media_query.h"

#include <algorithm>

namespace vorrald {

namespace {
// Before the window has an area its own ratio means nothing; the usual screen ratio stands in.
constexpr double ratioOfAnEmptyWindow = 16.0 / 9.0;
}  // namespace

MediaQuery MediaQuery::of(QSizeF windowSize, std::optional<double> aspectRatio, double optionsUiScaling, FormFactor formFactor) {
    MediaQuery q;
    q.windowSize = windowSize;
    const double w = windowSize.width(), h = windowSize.height();
    const bool hasArea = w > 0 && h > 0;
    q.viewportAspectRatio = aspectRatio ? *aspectRatio : (hasArea ? w / h : ratioOfAnEmptyWindow);
    q.uiScaling = formFactor == FormFactor::phone ? phoneUiScaling : optionsUiScaling;
    // A larger UI scale means fewer units, so everything is drawn bigger: at 16:9 a scale of 0.8
    // gives 2400x1350.
    q.renderSize = QSizeF(renderBaseHeight * q.viewportAspectRatio / q.uiScaling, renderBaseHeight / q.uiScaling);
    // The tighter side decides: 1920x1080 units in a 1920x1200 window scale by 1, leaving bars of
    // 60 above and below. Without an area, 1 keeps later divisions by the scale valid.
    q.viewportScaling = hasArea ? std::min(w / q.renderSize.width(), h / q.renderSize.height()) : 1.0;
    q.viewportSize = q.renderSize * q.viewportScaling;
    q.viewportOffset = QPointF(std::max(0.0, w - q.viewportSize.width()) / 2, std::max(0.0, h - q.viewportSize.height()) / 2);
    return q;
}

QMatrix4x4 MediaQuery::renderToViewportTransform() const {
    QMatrix4x4 m;
    m.translate(float(viewportOffset.x()), float(viewportOffset.y()));
    // Set after the translation but applied to points first, so the offset stays in window pixels.
    m.scale(float(viewportScaling), float(viewportScaling), 1);
    return m;
}

QPointF MediaQuery::windowToRender(QPointF windowPoint) const {
    return (windowPoint - viewportOffset) / viewportScaling;
}

QMarginsF MediaQuery::renderInsetsOf(QMarginsF windowInsets) const {
    const QPointF farBars = QPointF(windowSize.width(), windowSize.height()) - viewportOffset -
                            QPointF(viewportSize.width(), viewportSize.height());
    // An inset of 100 over a bar of 60 at scale 0.5 leaves 80 units; one within the bar leaves 0.
    const auto beyond = [this](double inset, double bar) { return std::max(0.0, inset - bar) / viewportScaling; };
    return {beyond(windowInsets.left(), viewportOffset.x()), beyond(windowInsets.top(), viewportOffset.y()),
            beyond(windowInsets.right(), farBars.x()), beyond(windowInsets.bottom(), farBars.y())};
}

}  // namespace vorrald
