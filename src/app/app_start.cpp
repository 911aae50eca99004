#include "app_start.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include "app_root.h"
#include "app_setup.h"
#include "audio/audio_service.h"
#include "platform/phone_system_ui.h"

namespace vorrald {

namespace {

// The window's ratio until the profile's options are applied at start-up.
constexpr double startupAspectRatio = 2.0;

}  // namespace

Task<void> startGame(AudioService& audio, AppRoot& root, QQmlApplicationEngine& engine) {
    QQuickWindow* window = loadRootView(engine, root);
    if (!window) {
        // Queued: this may run before the event loop has started.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
        co_return;
    }
    root.attachWindow(window);
    if (root.formFactor() == FormFactor::desktop) {
        co_await root.desktopWindow().setAspectRatio(startupAspectRatio);
        window->setOpacity(1.0);
        window->show();
    } else {
        enterImmersiveFullScreen(*window);
        restrictToPortrait();
    }
    co_await audio.initialize();
}

}  // namespace vorrald
