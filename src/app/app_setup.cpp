/*
 * Prepares the Qt application, connects a QML engine to an `AppRoot`, loads a view and returns its
 * window. `prepareApplication` comes first, since the names it sets are part of the path
 * `applicationSupportDirectory` returns. `Application` then builds and owns the root, and
 * `loadView` serves that root to the engine before it loads the page. The engine is handed
 * references to the root's own members, so the root has to outlive the views.
 */
#include "app_setup.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QtQml/QQmlExtensionPlugin>

#include "app_root.h"
#include "platform/accessible_control.h"
#include "platform/fonts.h"
#include "platform/freed_memory.h"
#include "qml_singletons.h"

// A statically linked QML module is dropped by the linker unless something refers to its plugin;
// this macro does, and it has to stand outside any namespace.
Q_IMPORT_QML_PLUGIN(VorraldPlugin)

namespace vorrald {

void prepareApplication() {
    keepLargeBlocksApart();
    // Qt builds `AppDataLocation` from both names, so changing either one moves the support
    // directory and existing profiles are no longer found there.
    QGuiApplication::setApplicationName(QStringLiteral("Vorrald"));
    QGuiApplication::setOrganizationName(QStringLiteral("Vorrald"));
    // The installed desktop entry's name: the desktop shows its icon on the game's windows.
    QGuiApplication::setDesktopFileName(QStringLiteral(VORRALD_APP_ID));
    // The only supported locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    installAccessibleControls();
}

// The arguments are matched by position, so their order has to follow the fields they fill. The
// dereferenced pointers are addresses of the root's members and cannot be null.
void serveViews(QQmlEngine& engine, AppRoot& root) {
    serveApplication(engine, {*root.animation(),
                              *root.dragDrop(),
                              *root.tooltips(),
                              *root.mediaQuery(),
                              *root.environment(),
                              *root.options(),
                              *root.statistics(),
                              *root.playerSave(),
                              *root.settings(),
                              *root.achievements(),
                              *root.startup(),
                              *root.catalog(),
                              *root.keptRound(),
                              root.audio(),
                              root.logger(),
                              root.formFactor(),
                              root.optionsHolder(),
                              root.playerSaveHolder(),
                              {root.audio(), root.logger(), root.achievementsHolder(), root.statisticsHolder(),
                               *root.dragDrop(), root.settingsHolder(), root.keptRoundHolder()}});
}

QQuickWindow* loadView(QQmlApplicationEngine& engine, AppRoot& root, const QUrl& url) {
    serveViews(engine, root);
    // The module lives at qrc:/Vorrald.
    engine.addImportPath(QStringLiteral("qrc:/"));
    // The view's types start loading on the engine's own thread while the fonts register here
    // (nothing lays out text before the view is made); the load below finishes that same load and
    // makes the view.
    const QQmlComponent types(&engine, url, QQmlComponent::Asynchronous);
    registerGameFonts();
    engine.load(url);
    // A view that fails to load leaves no root object, which is how the failure shows here.
    if (engine.rootObjects().isEmpty()) return nullptr;
    // The first root object is taken, so an engine that already holds a view would give back that
    // older window. The cast yields null when the page's root is not a window.
    return qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
}

QQuickWindow* loadRootView(QQmlApplicationEngine& engine, AppRoot& root) {
    return loadView(engine, root, QUrl(QStringLiteral("qrc:/Vorrald/qml/Game.qml")));
}

Application::Application(AudioService& audio, Scheduler& scheduler, Logger& logger, AppSetup setup)
    : root_(std::make_unique<AppRoot>(audio, scheduler, logger, std::move(setup))) {}

// Defined here, where `AppRoot` is complete: the header only declares it, and `unique_ptr` needs
// the full type to delete it.
Application::~Application() = default;

void Application::attachWindow(QWindow* window) { root_->attachWindow(window); }

Logger& Application::logger() { return root_->logger(); }
OptionsProvider& Application::optionsHolder() { return root_->optionsHolder(); }
StatisticsProvider& Application::statisticsHolder() { return root_->statisticsHolder(); }
AchievementsProvider& Application::achievementsHolder() { return root_->achievementsHolder(); }
PlayerSaveService& Application::saveService() { return root_->saveService(); }
PlayerSaveProvider& Application::playerSaveHolder() { return root_->playerSaveHolder(); }
KeptRoundProvider& Application::keptRoundHolder() { return root_->keptRoundHolder(); }
PlayerSaveBridge* Application::playerSave() { return root_->playerSave(); }
TooltipProvider* Application::tooltips() { return root_->tooltips(); }
GameMediaQueryProvider* Application::mediaQuery() { return root_->mediaQuery(); }
GlobalAnimationProvider* Application::animation() { return root_->animation(); }
KindCatalog* Application::catalog() { return root_->catalog(); }

QString applicationSupportDirectory() {
    const QString directory = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Creates missing parent directories as well, and leaves an existing directory as it is.
    QDir().mkpath(directory);
    return directory;
}

}  // namespace vorrald
