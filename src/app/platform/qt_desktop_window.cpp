#include "platform/qt_desktop_window.h"

#include <QEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <cmath>

#include "platform/window_aspect_ratio.h"

namespace vorrald {

namespace {

// How long the window system gets to give the window the focus before the window asks for attention.
constexpr int activationAnswerMs = 300;

}  // namespace

void QtDesktopWindow::attach(QWindow* window) {
    if (window_) window_->removeEventFilter(this);
    window_ = window;
    if (window_) window_->installEventFilter(this);
}

// Sizes are the window's outer frame, title bar included, as the options' arithmetic expects.
Task<WindowSize> QtDesktopWindow::size() {
    if (!window_) co_return WindowSize{};
    const QRect frame = window_->frameGeometry();
    co_return WindowSize{double(frame.width()), double(frame.height())};
}

Task<double> QtDesktopWindow::titleBarHeight() {
    co_return window_ ? double(window_->frameMargins().top()) : 0.0;
}

Task<void> QtDesktopWindow::setFullScreen(bool fullScreen) {
    if (!window_) co_return;
    if (fullScreen)
        window_->showFullScreen();
    else if (window_->windowStates() & Qt::WindowFullScreen)
        window_->showNormal();
}

Task<void> QtDesktopWindow::unmaximize() {
    if (window_ && (window_->windowStates() & Qt::WindowMaximized)) window_->showNormal();
    co_return;
}

Task<void> QtDesktopWindow::setSize(WindowSize size) {
    if (window_) {
        const QMargins frame = window_->frameMargins();
        window_->resize(int(std::lround(size.width)) - frame.left() - frame.right(),
                        int(std::lround(size.height)) - frame.top() - frame.bottom());
    }
    co_return;
}

Task<void> QtDesktopWindow::setAspectRatio(double ratio) {
    aspectRatio_ = ratio;
    co_return;
}

Task<void> QtDesktopWindow::activate() {
    if (!window_) co_return;
    window_->setWindowStates(window_->windowStates() & ~Qt::WindowMinimized);
    window_->raise();
    window_->requestActivate();
    // Most window systems refuse the focus to a process the player is not using, and say nothing:
    // a window still inactive a moment later marks itself as asking for attention instead.
    QTimer::singleShot(activationAnswerMs, window_, [window = window_] {
        if (window && !window->isActive()) window->alert(0);
    });
}

bool QtDesktopWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Resize && aspectRatio_ && !correcting_) {
        const bool free = window_->windowStates() & (Qt::WindowFullScreen | Qt::WindowMaximized);
        const auto* resize = static_cast<QResizeEvent*>(event);
        const QSize available = window_->screen() ? window_->screen()->availableGeometry().size() : QSize();
        const QSize wanted =
            sizeKeepingAspectRatio(resize->oldSize(), resize->size(), window_->frameMargins(), *aspectRatio_, available);
        const QSize difference = wanted - resize->size();
        if (!free && !wanted.isEmpty() && (std::abs(difference.width()) > 1 || std::abs(difference.height()) > 1)) {
            correcting_ = true;
            window_->resize(wanted);
            correcting_ = false;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace vorrald
