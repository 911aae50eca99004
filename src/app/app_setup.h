#pragma once

#include <QMarginsF>
#include <QString>
#include <memory>
#include <optional>

#include "platform/environment.h"

class QGuiApplication;
class QQmlApplicationEngine;
class QQmlEngine;
class QQuickWindow;
class QUrl;
class QWindow;

namespace vorrald {

class AchievementsProvider;
class AppRoot;
class AudioService;
class GameMediaQueryProvider;
class GlobalAnimationProvider;
class KeptRoundProvider;
class KindCatalog;
class Logger;
class OptionsProvider;
class PlayerSaveBridge;
class PlayerSaveProvider;
class PlayerSaveService;
class Scheduler;
class StatisticsProvider;
class TooltipProvider;

// How an application root is set up: the real application takes the platform's values; tests and
// the screenshot tool choose their own (the phone form on a desktop, a temporary profile folder, a
// window that the options must leave alone).
struct AppSetup {
    FormFactor formFactor = platformFormFactor();
    // The per-user application-support directory, as text.
    QString supportDirectory;
    // Whether the options drive the desktop window (full screen, size, ratio).
    bool managesWindow = true;
    // The window's edges the system draws over, when forced; otherwise the platform's.
    std::optional<QMarginsF> safeAreaInsets{};
};

// The application as the game builds it, for the front ends other than the game's own start (its
// tests, the screenshot tool): the root, which creates the shared holders and the bridges the views
// read, and the parts of it that those front ends drive or inspect. The root stays opaque to them:
// they only hand it to `serveViews`, `loadView` and `startGame`.
class Application {
public:
    Application(AudioService& audio, Scheduler& scheduler, Logger& logger, AppSetup setup);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    AppRoot& root() { return *root_; }
    // Lets the options drive this window (on a desktop, when the setup says so).
    void attachWindow(QWindow* window);

    Logger& logger();
    OptionsProvider& optionsHolder();
    StatisticsProvider& statisticsHolder();
    AchievementsProvider& achievementsHolder();
    PlayerSaveService& saveService();
    PlayerSaveProvider& playerSaveHolder();
    KeptRoundProvider& keptRoundHolder();
    PlayerSaveBridge* playerSave();
    TooltipProvider* tooltips();
    GameMediaQueryProvider* mediaQuery();
    GlobalAnimationProvider* animation();
    KindCatalog* catalog();

private:
    std::unique_ptr<AppRoot> root_;
};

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
