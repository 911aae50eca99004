/*
 * Holds the start-up work back until the view's window has shown a frame, then launches it
 * detached. The provider's notification refreshes the flag that QML reads before changed() goes
 * out.
 */
#include "bridges/startup_bridge.h"

#include "async/detached.h"

#include <QQuickWindow>

namespace vorrald {

StartupBridge::StartupBridge(StartupProvider& startup, Logger& logger, QObject* parent)
    : QObject(parent), startup_(startup), logger_(logger) {
    listener_ = Subscription::to(startup_, [this] {
        isInitialized_ = startup_.isInitialized();
        Q_EMIT changed();
    });
}

void StartupBridge::initialize() {
    if (started_) return;
    started_ = true;
    startDetached(startup_.initialize(), logger_, "StartupProvider");
}

void StartupBridge::initializeAfterFirstFrame(QQuickItem* view) {
    auto whenShown = [this](QQuickWindow* window) {
        // The window signals frames from its render thread: queue the start on this one.
        if (window) connect(window, &QQuickWindow::frameSwapped, this, &StartupBridge::initialize,
                           Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    };
    // A view not yet in a window waits for windowChanged, which also fires with null when the view
    // leaves one, hence the check above. A later window connects again, but `started_` stops a
    // second start.
    if (view->window())
        whenShown(view->window());
    else
        connect(view, &QQuickItem::windowChanged, this, whenShown);
}

}  // namespace vorrald
