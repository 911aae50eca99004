#include "platform/qt_desktop_window.h"

#include <QEvent>
#include <QResizeEvent>
#include <cmath>

namespace vorrald {

void QtDesktopWindow::attach(QWindow* window) {
    if (window_) window_->removeEventFilter(this);
    window_ = window;
    if (window_) window_->installEventFilter(this);
}

Task<WindowSize> QtDesktopWindow::size() {
    if (!window_) co_return WindowSize{};
    co_return WindowSize{double(window_->width()), double(window_->height())};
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
    if (window_) window_->resize(int(std::lround(size.width)), int(std::lround(size.height)));
    co_return;
}

Task<void> QtDesktopWindow::setAspectRatio(double ratio) {
    aspectRatio_ = ratio;
    co_return;
}

bool QtDesktopWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Resize && aspectRatio_ && !correcting_) {
        const Qt::WindowStates states = window_->windowStates();
        const bool free = states & (Qt::WindowFullScreen | Qt::WindowMaximized);
        const auto* resize = static_cast<QResizeEvent*>(event);
        const int wanted = int(std::lround(resize->size().width() / *aspectRatio_));
        if (!free && wanted > 0 && std::abs(resize->size().height() - wanted) > 1) {
            correcting_ = true;
            window_->resize(resize->size().width(), wanted);
            correcting_ = false;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace vorrald
