#pragma once

#include <QString>

class QGuiApplication;
class QQmlApplicationEngine;
class QQuickWindow;

namespace vorrald {

// The steps every front end of the game takes once the application object exists (the game itself,
// its tests, the screenshot tool): application names, fonts, the Quick style, and how the controls
// describe themselves to assistive technology.
void prepareApplication();

// Loads the root view into `engine`; returns its window, or null when it failed to load.
QQuickWindow* loadRootView(QQmlApplicationEngine& engine);

// The per-user application-support directory.
QString applicationSupportDirectory();

}  // namespace vorrald
