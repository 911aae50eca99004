#pragma once

#include <QString>

class QGuiApplication;
class QQmlApplicationEngine;
class QQmlEngine;
class QQuickWindow;
class QUrl;

namespace vorrald {

class AppRoot;

// The steps every front end of the game takes once the application object exists (the game itself,
// its tests, the screenshot tool): how large memory blocks are kept, application names, and how the
// controls describe themselves to assistive technology.
void prepareApplication();

// Lets the views that `engine` loads reach `root`: its singletons, and the services of the objects
// QML creates. Called before the engine loads anything.
void serveViews(QQmlEngine& engine, AppRoot& root);

// Loads the view at `url` (a window) into `engine`, its views served by `root`, the game's fonts
// registered first (once per process); returns its window, or null when it failed to load.
QQuickWindow* loadView(QQmlApplicationEngine& engine, AppRoot& root, const QUrl& url);
// The same for the game's root view.
QQuickWindow* loadRootView(QQmlApplicationEngine& engine, AppRoot& root);

// The per-user application-support directory.
QString applicationSupportDirectory();

}  // namespace vorrald
