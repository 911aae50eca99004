#pragma once

#include <QByteArray>
#include <QMap>
#include <QMarginsF>
#include <QPointF>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "app_setup.h"
#include "audio/audio_player.h"
#include "audio/audio_service.h"
#include "bridges/player_save_bridge.h"
#include "catalog/kind_catalog.h"
#include "platform/qt_scheduler.h"
#include "profile/achievements_provider.h"
#include "profile/options_provider.h"
#include "profile/player_save_provider.h"
#include "profile/statistics_provider.h"
#include "providers/game_media_query_provider.h"
#include "providers/global_animation_provider.h"
#include "providers/tooltip_provider.h"
#include "keeping/kept_round_provider.h"
#include "util/logger.h"

namespace vorrald::testing {

// Players that record which files they were asked to play. Every sound ends at once, so each
// request plays its file afresh and is recorded.
class RecordingAudioPlayerFactory final : public AudioPlayerFactory {
public:
    std::unique_ptr<AudioPlayer> createPlayer() override;
    // The file names played, oldest first.
    QStringList played;
    // The volume each file's player was last given.
    QMap<QString, double> volumes;
};

// Keeps the application's warnings and errors so that a test can fail on them.
class RecordingLogger final : public Logger {
public:
    bool wants(LogLevel level) const override { return level >= LogLevel::warning; }
    void log(LogLevel level, std::string_view message, std::string_view source) override;
    using Logger::log;
    QStringList problems;
};

struct AppConfig {
    FormFactor formFactor = FormFactor::desktop;
    QSize windowSize{1920, 1080};
    // Shows the window at once; otherwise `show` does, and start-up waits for it.
    bool show = true;
    // A returning player: a profile with this name is on disk before start-up.
    QString savedPlayerName{};
    // The profile file's text before start-up, when it is not a profile (overrides the name).
    QByteArray saveFileText{};
    // The profile file is a symbolic link to this path before start-up ("/proc/self/mem" gives a
    // file that exists but fails to read, as a failing disk does).
    QString saveFileLink{};
    // The options drive the window (full screen, size, ratio), as in the game.
    bool managesWindow = false;
    // Start-up is expected to log a problem (an unreadable profile): do not fail the test on it.
    bool expectLoggedProblems = false;
    // The window's edges a phone's system draws over, in window pixels (none by default).
    QMarginsF safeAreaInsets{};
    // The game's own sound players instead of recording ones (`played` stays empty).
    AudioPlayerFactory* audioPlayers = nullptr;
};

// A whole application as the game builds it (root, holders, bridges, the root view), with a
// profile folder of its own, recording sounds and an offscreen window. On destruction it fails the
// running test if QML warned or the application logged a problem.
class AppInstance {
public:
    explicit AppInstance(AppConfig config = {});
    ~AppInstance();
    AppInstance(const AppInstance&) = delete;
    AppInstance& operator=(const AppInstance&) = delete;

    // Whether the root view loaded and (once shown) its window is exposed and active.
    bool isReady() const;
    void show();

    QQuickWindow* window() const { return window_; }
    Application& root() { return *app_; }
    QQmlApplicationEngine& engine() { return *engine_; }
    QStringList& played() { return sounds_.played; }
    const QMap<QString, double>& volumes() const { return sounds_.volumes; }
    const QStringList& qmlWarnings() const { return qmlWarnings_; }
    const QStringList& loggedProblems() const { return logger_.problems; }
    QString saveFilePath() const;

    // The first item of that name in the view, or under `scope` (names repeat from page to page).
    QQuickItem* item(const QString& objectName, QQuickItem* scope = nullptr) const;
    // The menu route's navigation holder and its current pages.
    QObject* menu() const;
    QStringList pages() const;
    // The view on the menu route's page of that key ("menu", "screen", "intro", "loading"), or
    // null while the page holds none.
    QQuickItem* page(const QString& key) const;
    // Whether that page has a view and has finished fading in.
    bool isPageOpaque(const QString& key) const;
    QQuickItem* renderSurface() const { return item(QStringLiteral("renderSurface")); }

    // Waits until start-up is over and the main menu is alone on screen.
    [[nodiscard]] bool waitForMainMenu();
    // The main menu, then the screen of that key ("catalog", ...) until its page has faded in.
    [[nodiscard]] bool openMenuScreen(const QString& screenKey);
    // Waits until the item stops moving (entry animations), so that a click lands where aimed.
    [[nodiscard]] bool waitUntilStill(QQuickItem* item);

    // The item's centre in window coordinates.
    QPoint centreOf(QQuickItem* item) const;
    void hover(QQuickItem* item);
    void hover(QPoint windowPoint);
    void click(QQuickItem* item);
    // Types ASCII text into the focused item, a key at a time.
    void type(const QString& text);
    void press(QQuickItem* item);
    void release(QQuickItem* item);

    // Builds a view from QML text (which may `import Vorrald`) over the route, in render units.
    // The test owns it.
    std::unique_ptr<QQuickItem> addOverlay(const QByteArray& qml);

private:
    friend void recordMessage(QtMsgType, const QMessageLogContext&, const QString&);

    AppConfig config_;
    QTemporaryDir directory_;
    RecordingAudioPlayerFactory sounds_;
    RecordingLogger logger_;
    AudioService audio_;
    QtScheduler scheduler_;
    std::unique_ptr<Application> app_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    QQuickWindow* window_ = nullptr;
    QStringList qmlWarnings_;
    QtMessageHandler previousHandler_ = nullptr;
};

// A generous bound for anything the application does on its own (page fades, the profile's write).
constexpr int appTimeoutMs = 15000;

}  // namespace vorrald::testing

// Data-driven tests take a form factor per row.
Q_DECLARE_METATYPE(vorrald::FormFactor)
