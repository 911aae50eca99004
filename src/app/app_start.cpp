#include "app_start.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <coroutine>

#include "app_root.h"
#include "app_setup.h"
#include "audio/audio_service.h"
#include "platform/phone_system_ui.h"

namespace vorrald {

namespace detail {

// Resumes on the window's thread once the window has drawn a frame (it signals from its render
// thread). Not in an anonymous namespace: the frame of `startGame`, which has linkage, holds it.
struct FirstFrame {
    QQuickWindow& window;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> resume) {
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [resume] { resume.resume(); },
                         Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    }
    void await_resume() const noexcept {}
};

}  // namespace detail

namespace {

// The window's ratio until the profile's options are applied at start-up.
constexpr double startupAspectRatio = 2.0;

}  // namespace

Task<void> startGame(AudioService& audio, AppRoot& root, QQmlApplicationEngine& engine,
                     std::function<void()> afterFirstFrame) {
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
    // The sound's libraries load with its first player: after the first frame, not before it.
    co_await detail::FirstFrame{*window};
    if (afterFirstFrame) afterFirstFrame();
    co_await audio.initialize();
}

}  // namespace vorrald
