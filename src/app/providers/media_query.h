#pragma once

#include <QMarginsF>
#include <QMatrix4x4>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <optional>

#include "platform/environment.h"

namespace vorrald {

// How the game's render surface (1080 units high, as wide as the viewport's ratio asks) is scaled
// uniformly into the window and centred, with black bars where the ratios differ.
struct MediaQuery {
    static constexpr double renderBaseHeight = 1080.0;
    // Phones draw everything at this scale, whatever the options say.
    static constexpr double phoneUiScaling = 0.8;

    QSizeF windowSize;
    double viewportAspectRatio = 0;
    double uiScaling = 1;
    QSizeF renderSize;
    double viewportScaling = 1;
    QSizeF viewportSize;
    // Where the viewport's top-left corner lies in the window.
    QPointF viewportOffset;

    static MediaQuery of(QSizeF windowSize, std::optional<double> aspectRatio, double optionsUiScaling, FormFactor formFactor);

    QRectF windowRect() const { return {{0, 0}, windowSize}; }
    QRectF renderRect() const { return {{0, 0}, renderSize}; }
    QMatrix4x4 renderToViewportTransform() const;
    // The viewport is the window: the identity.
    QMatrix4x4 viewportToWindowTransform() const { return {}; }
    QMatrix4x4 renderToWindowTransform() const { return viewportToWindowTransform() * renderToViewportTransform(); }
    // A window point in render units (the inverse of renderToWindowTransform).
    QPointF windowToRender(QPointF windowPoint) const;
    // The window's unsafe edges (in window pixels) as margins of the render surface: what the
    // black bars do not already cover, in render units.
    QMarginsF renderInsetsOf(QMarginsF windowInsets) const;
};

}  // namespace vorrald
