#pragma once

#include "async/task.h"

namespace vorrald {

// A size in the window manager's logical units.
struct WindowSize {
    double width = 0;
    double height = 0;
    friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// The game's window on a desktop, as the options need it. The window manager answers
// asynchronously, so every call is a task; phones have no such window.
class DesktopWindow {
public:
    virtual ~DesktopWindow() = default;

    virtual Task<WindowSize> size() = 0;
    virtual Task<double> titleBarHeight() = 0;
    virtual Task<void> setFullScreen(bool fullScreen) = 0;
    virtual Task<void> unmaximize() = 0;
    virtual Task<void> setSize(WindowSize size) = 0;
    // Keeps width / height at `ratio` while the user resizes the window.
    virtual Task<void> setAspectRatio(double ratio) = 0;
    // Brings the window to the front with the keyboard's focus; where the window system keeps
    // the focus from a process the player is not using, the window asks for attention instead.
    virtual Task<void> activate() = 0;
};

}  // namespace vorrald
