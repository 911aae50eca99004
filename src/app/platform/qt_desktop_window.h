#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>
#include <optional>

#include "platform/desktop_window.h"

namespace vorrald {

// The game's window as the options drive it. The options holder exists before the window (the
// window is the root view, built later), so the window is attached once it exists; until then
// the calls do nothing.
class QtDesktopWindow final : public QObject, public DesktopWindow {
public:
    void attach(QWindow* window);

    Task<WindowSize> size() override;
    Task<double> titleBarHeight() override;
    Task<void> setFullScreen(bool fullScreen) override;
    Task<void> unmaximize() override;
    Task<void> setSize(WindowSize size) override;
    Task<void> setAspectRatio(double ratio) override;
    Task<void> activate() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWindow> window_;
    // Width over height the window's frame keeps in windowed mode; Qt has no portable hint for
    // it, so a resize by the user is answered by correcting the height.
    std::optional<double> aspectRatio_;
    bool correcting_ = false;
};

}  // namespace vorrald
