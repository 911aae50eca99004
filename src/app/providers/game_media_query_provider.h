#pragma once

#include <QObject>
#include <QQmlEngine>

#include "platform/safe_area.h"
#include "profile/options_provider.h"
#include "providers/media_query.h"
#include "util/subscription.h"

namespace vorrald {

// The render surface's size and its place in the window, for the root view and the overlay.
// Recomputed when the options change or the window's size does, before the next frame.
class GameMediaQueryProvider : public QObject {
    Q_OBJECT
    Q_PROPERTY(double windowWidth READ windowWidth NOTIFY changed)
    Q_PROPERTY(double windowHeight READ windowHeight NOTIFY changed)
    Q_PROPERTY(double renderWidth READ renderWidth NOTIFY changed)
    Q_PROPERTY(double renderHeight READ renderHeight NOTIFY changed)
    Q_PROPERTY(double viewportScaling READ viewportScaling NOTIFY changed)
    Q_PROPERTY(double viewportX READ viewportX NOTIFY changed)
    Q_PROPERTY(double viewportY READ viewportY NOTIFY changed)
    Q_PROPERTY(double uiScaling READ uiScaling NOTIFY changed)
    // The render surface's margins that the system draws over (a phone's cut-out, its gesture
    // bar), in render units; screens keep their content inside them.
    Q_PROPERTY(double safeLeft READ safeLeft NOTIFY changed)
    Q_PROPERTY(double safeTop READ safeTop NOTIFY changed)
    Q_PROPERTY(double safeRight READ safeRight NOTIFY changed)
    Q_PROPERTY(double safeBottom READ safeBottom NOTIFY changed)

public:
    GameMediaQueryProvider(OptionsProvider& options, FormFactor formFactor, const SafeArea& safeArea,
                           QObject* parent = nullptr);

    const MediaQuery& media() const { return media_; }
    double windowWidth() const { return media_.windowSize.width(); }
    double windowHeight() const { return media_.windowSize.height(); }
    double renderWidth() const { return media_.renderSize.width(); }
    double renderHeight() const { return media_.renderSize.height(); }
    double viewportScaling() const { return media_.viewportScaling; }
    double viewportX() const { return media_.viewportOffset.x(); }
    double viewportY() const { return media_.viewportOffset.y(); }
    double uiScaling() const { return media_.uiScaling; }
    double safeLeft() const { return safeMargins_.left(); }
    double safeTop() const { return safeMargins_.top(); }
    double safeRight() const { return safeMargins_.right(); }
    double safeBottom() const { return safeMargins_.bottom(); }

    // The window's logical size, from the root view whenever it changes.
    Q_INVOKABLE void setWindowSize(double width, double height);
    // A point of the window in render units.
    Q_INVOKABLE QPointF windowToRender(QPointF windowPoint) const { return media_.windowToRender(windowPoint); }

Q_SIGNALS:
    void changed();

private:
    void update();

    OptionsProvider& options_;
    FormFactor formFactor_;
    const SafeArea& safeArea_;
    QSizeF windowSize_;
    MediaQuery media_;
    QMarginsF safeMargins_;
    Subscription optionsListener_;
};

}  // namespace vorrald
