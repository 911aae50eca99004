// vorrald-shots DIR [--phone]: renders the start of the game and the shared controls offscreen with
// the software renderer and writes PNG files to DIR, for looking at the screens without a display.
// Prints the time from the start of the process to the first frame of the main menu and the peak
// memory.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <unistd.h>

#include "app_root.h"
#include "app_setup.h"
#include "async/detached.h"
#include "audio/audio_service.h"
#include "events/turn_events.h"
#include "game/round_session.h"
#include "platform/qt_logger.h"
#include "platform/qt_scheduler.h"
#include "profile/player_save.h"
#include "profile/player_save_service.h"
#include "profile/statistics_provider.h"
#include "providers/menu_provider.h"
#include "widgets/game_button_state.h"

using namespace vorrald;

namespace {

struct ShotOptions {
    QString directory;
    FormFactor formFactor = FormFactor::desktop;
};

// Milliseconds since the process started (from the kernel's record of its start, so that the time
// before main counts too).
double millisecondsSinceProcessStart() {
    QFile stat(QStringLiteral("/proc/self/stat")), uptime(QStringLiteral("/proc/uptime"));
    if (!stat.open(QIODevice::ReadOnly) || !uptime.open(QIODevice::ReadOnly)) return -1;
    const QByteArray statLine = stat.readAll();
    // Fields after the command name (which may hold spaces) start after the last ')'.
    const QList<QByteArray> fields = statLine.mid(statLine.lastIndexOf(')') + 2).split(' ');
    const double startTicks = fields.value(19).toDouble();
    const double upSeconds = uptime.readAll().split(' ').value(0).toDouble();
    return (upSeconds - startTicks / double(sysconf(_SC_CLK_TCK))) * 1000.0;
}

double peakMemoryMegabytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

// Finds an object in the visual tree under `item` (Loaders do not make their items QObject
// children, so findChild alone misses them): an item, or a non-visual object declared in one.
template <class T>
T* findInTree(QQuickItem* item, const QString& name = {}) {
    if (auto* found = qobject_cast<T*>(item); found && (name.isEmpty() || item->objectName() == name)) return found;
    for (QObject* child : item->children())
        if (auto* found = qobject_cast<T*>(child); found && (name.isEmpty() || child->objectName() == name)) return found;
    for (QQuickItem* child : item->childItems())
        if (T* found = findInTree<T>(child, name)) return found;
    return nullptr;
}

template <class T>
void findAllInTree(QQuickItem* item, QList<T*>& found) {
    if (auto* object = qobject_cast<T*>(item)) found.push_back(object);
    for (QObject* child : item->children())
        if (auto* object = qobject_cast<T*>(child); object && !qobject_cast<QQuickItem*>(child)) found.push_back(object);
    for (QQuickItem* child : item->childItems()) findAllInTree(child, found);
}

// Runs the event loop until `done` holds or `timeoutMs` passes; returns whether it held.
bool waitUntil(const std::function<bool()>& done, int timeoutMs = 10000) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

void pause(int ms) {
    QElapsedTimer timer;
    timer.start();
    waitUntil([&] { return timer.elapsed() >= ms; }, ms + 1000);
}

bool shoot(QQuickWindow& window, const ShotOptions& options, const QString& name) {
    const QString path = QDir(options.directory).filePath(name + QStringLiteral(".png"));
    if (!window.grabWindow().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s\n", qPrintable(path));
    return true;
}

QSize windowSizeFor(FormFactor formFactor) { return formFactor == FormFactor::phone ? QSize(540, 1170) : QSize(1920, 1080); }

// One run of the whole game on its own profile folder.
class GameRun {
public:
    GameRun(AudioService& audio, Scheduler& scheduler, Logger& logger, const ShotOptions& options, const QString& profileDirectory)
        : root_(audio, scheduler, logger, AppSetup{options.formFactor, profileDirectory, false}) {
        window_ = loadRootView(engine_);
        if (!window_) return;
        QObject::connect(window_, &QQuickWindow::frameSwapped, window_, [this] { ++frames_; }, Qt::DirectConnection);
        window_->resize(windowSizeFor(options.formFactor));
        window_->show();
    }

    QQuickWindow* window() const { return window_; }
    MenuProvider* menu() const { return window_ ? findInTree<MenuProvider>(window_->contentItem()) : nullptr; }
    QStringList pages() const { return menu() ? menu()->pages() : QStringList{}; }
    // Waits for a frame drawn after this call.
    bool nextFrame() {
        const int seen = frames_;
        return waitUntil([&] { return frames_ > seen; });
    }
    int frames() const { return frames_; }

private:
    AppRoot root_;
    QQmlApplicationEngine engine_;
    QQuickWindow* window_ = nullptr;
    std::atomic<int> frames_{0};
};

void writeProfile(const QString& directory, const PlayerSave& save = PlayerSave::create("Ada")) {
    PlayerSaveService service(directory.toStdString());
    auto task = service.save(save);
    bool done = false;
    QtLogger logger;
    startDetached([](Task<void> save, bool* finished) -> Task<void> {
        co_await std::move(save);
        *finished = true;
    }(std::move(task), &done), logger, "vorrald-shots");
    waitUntil([&] { return done; });
}

// A player some rounds in: achievements under way and usage spread over many kinds.
PlayerSave playerWithRecords() {
    PlayerSave save = PlayerSave::create("Ada");
    const std::map<std::string, std::int64_t> progress{
        {"Get up again", 1}, {"Survivalist", 14}, {"Here to stay", 14}, {"Call me Quarvel", 14}, {"Peashooter", 300},
        {"Hand cannon", 412}, {"Body cannon", 412}, {"Local brawler", 64}, {"Strongman", 64}, {"Brawnhold", 64},
        {"Hunter king", 1}, {"Just spare change", 100}, {"Deep pockets", 183}, {"Use my credit", 183}};
    for (Achievement& achievement : save.achievements.achievements)
        if (auto found = progress.find(achievement.data->name); found != progress.end()) achievement.progress = found->second;

    const auto counters = [](std::array<std::int64_t, statisticsCounters.size()> values) {
        Statistics record;
        for (std::size_t i = 0; i < values.size(); ++i) record.*statisticsCounters[i].field = values[i];
        return record;
    };
    save.bestRoundStatistics = counters({14, 31, 12, 6, 187, 24, 58, 54, 0, 0});
    save.cumulativeStatistics = counters({64, 96, 41, 23, 412, 77, 190, 183, 1, 7});
    for (const auto& [name, count] : std::vector<std::pair<std::string, int>>{
             {"Scout", 48}, {"Rook", 35}, {"Bishop", 27}, {"Squire", 18}, {"Minstrel", 9}, {"Grain", 6}, {"Snake", 3}, {"Herbalist", 2}})
        save.cumulativeStatistics.pieceUsage.set(name, count);
    for (const auto& [name, count] : std::vector<std::pair<std::string, int>>{
             {"Damage", 120}, {"Shield", 44}, {"Heal", 30}, {"Poison", 12}, {"Empower", 9}, {"Regrowth", 4}, {"Slowness", 2}})
        save.cumulativeStatistics.effectUsage.set(name, count);
    return save;
}

// The records screens: the achievements just after a won round (its "NEW!" marks) with one
// achievement selected, and the statistics.
bool shootRecords(AudioService& audio, Scheduler& scheduler, Logger& logger, const ShotOptions& options) {
    QTemporaryDir profile;
    writeProfile(profile.path(), playerWithRecords());
    GameRun run(audio, scheduler, logger, options, profile.path());
    if (!run.window() || !waitUntil([&] { return run.pages() == QStringList{"menu"}; })) return false;

    AchievementsProvider& achievements = AppRoot::current().achievementsHolder();
    for (int turn = 0; turn < 6; ++turn) achievements.addRoundGameEvent(std::make_shared<EndTurnEvent>());
    achievements.addRoundGameEvent(std::make_shared<GameWinEvent>());
    achievements.updateRoundAchievementsProgress();

    run.menu()->setScreen(QStringLiteral("achievements"));
    pause(900);
    auto* tile = findInTree<QQuickItem>(run.window()->contentItem(), QStringLiteral("achievementTile-Here to stay"));
    auto* button = tile ? findInTree<GameButtonState>(tile) : nullptr;
    if (!button) {
        std::fprintf(stderr, "no achievement tiles\n");
        return false;
    }
    button->tapDown();
    button->tapUp();
    button->tap();
    pause(700);
    bool ok = shoot(*run.window(), options, "achievements");

    run.menu()->setScreen(QStringLiteral("menu"));
    pause(500);
    run.menu()->setScreen(QStringLiteral("statistics"));
    pause(900);
    return shoot(*run.window(), options, "statistics") && ok;
}

// From the start of the process to the main menu's first frame, with a profile already saved.
bool shootMainMenu(AudioService& audio, Scheduler& scheduler, Logger& logger, const ShotOptions& options, double& startupMs) {
    QTemporaryDir profile;
    writeProfile(profile.path());
    GameRun run(audio, scheduler, logger, options, profile.path());
    if (!run.window()) return false;
    if (!waitUntil([&] { return run.pages() == QStringList{"menu"}; }) || !run.nextFrame()) {
        std::fprintf(stderr, "the main menu did not show; pages: %s\n", qPrintable(run.pages().join(u',')));
        return false;
    }
    startupMs = millisecondsSinceProcessStart();
    pause(900);  // the entry animations and the loading page's fade
    return shoot(*run.window(), options, "main-menu");
}

// A first start: the intro, empty and with a name typed, then the loading screen while the
// profile is being created (start-up's own loading screen lasts a frame or two).
bool shootIntro(AudioService& audio, Scheduler& scheduler, Logger& logger, const ShotOptions& options) {
    QTemporaryDir profile;
    GameRun run(audio, scheduler, logger, options, profile.path());
    if (!run.window() || !waitUntil([&] { return run.pages() == QStringList{"menu", "intro"}; })) return false;
    pause(600);
    bool ok = shoot(*run.window(), options, "intro-empty");
    auto* field = findInTree<QQuickItem>(run.window()->contentItem(), QStringLiteral("playerNameField"));
    if (!field) {
        std::fprintf(stderr, "no name field on the intro screen\n");
        return false;
    }
    field->setProperty("text", QStringLiteral("Ada Lovelace"));
    run.nextFrame();
    pause(100);
    ok = shoot(*run.window(), options, "intro-name") && ok;
    AppRoot::current().playerSave()->createSave(QStringLiteral("Ada Lovelace"));
    pause(600);
    ok = shoot(*run.window(), options, "loading") && ok;
    return waitUntil([&] { return run.pages() == QStringList{"menu"}; }) && ok;
}

QList<GameButtonState*> buttonsIn(QQuickWindow& window, const QString& look) {
    QList<GameButtonState*> found;
    QList<QQuickItem*> cells;
    findAllInTree(window.contentItem(), cells);
    for (QQuickItem* cell : cells)
        if (cell->objectName() == QStringLiteral("look-") + look) findAllInTree(cell, found);
    return found;
}

// The gallery of the shared controls in each look, and a tooltip open beside a chip.
bool shootControls(AudioService& audio, Scheduler& scheduler, Logger& logger, const ShotOptions& options) {
    QTemporaryDir profile;
    AppRoot root(audio, scheduler, logger, AppSetup{options.formFactor, profile.path(), false});
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/shots/Gallery.qml")));
    if (engine.rootObjects().isEmpty()) return false;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    window->show();
    pause(700);
    for (GameButtonState* button : buttonsIn(*window, "hovered")) button->setHovered(true);
    for (GameButtonState* button : buttonsIn(*window, "pressed")) button->tapDown();
    root.tooltips()->hideTooltip();
    pause(200);
    bool ok = shoot(*window, options, "controls");
    for (GameButtonState* button : buttonsIn(*window, "hovered")) button->setHovered(false);
    const QList<GameButtonState*> normal = buttonsIn(*window, "normal");
    if (normal.size() > 4) normal[4]->setHovered(true);  // the effect chip
    pause(500);
    return shoot(*window, options, "tooltip") && ok;
}

// The piece views: pieces on tiles in their states, and detail panels.
bool shootPieces(AudioService& audio, Scheduler& scheduler, Logger& logger, const ShotOptions& options) {
    QTemporaryDir profile;
    AppRoot root(audio, scheduler, logger, AppSetup{options.formFactor, profile.path(), false});
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/shots/PieceGallery.qml")));
    if (engine.rootObjects().isEmpty()) return false;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    window->show();
    pause(500);
    return shoot(*window, options, "pieces");
}

// The round's bars and dialogs: the turn bar with the tooltip of a turn that expands the board and
// of the boss's turn, the queue while a turn runs, the pause dialog, and the game-over dialog of a
// won and of a lost round.
bool shootRound(AudioService& audio, Scheduler& scheduler, Logger& logger, const ShotOptions& options) {
    QTemporaryDir profile;
    writeProfile(profile.path());
    GameRun run(audio, scheduler, logger, options, profile.path());
    if (!run.window() || !waitUntil([&] { return run.pages() == QStringList{"menu"}; })) return false;
    QQuickItem* content = run.window()->contentItem();
    RoundSession* session = nullptr;
    const auto startRound = [&] {
        // The last round's route goes first, or the menu would bring it back.
        if (!waitUntil([&] { return !findInTree<RoundSession>(content); })) return false;
        run.menu()->setScreen(QStringLiteral("game"));
        return waitUntil([&] {
            session = findInTree<RoundSession>(content);
            return session && session->meta().state() == GameMetaState::idle;
        });
    };
    if (!startRound()) {
        std::fprintf(stderr, "the round did not start\n");
        return false;
    }
    pause(900);  // the loading page's fade and the bars' entrances

    // Hovers a turn's chip (on a phone, where nothing hovers, as a held press would show it).
    GameButtonState* hovered = nullptr;
    const auto showTurnTooltip = [&](int turnIndex, int chip) {
        if (hovered) hovered->setHovered(false);
        session->round().state().turnIndex = turnIndex;
        session->refresh();
        run.nextFrame();
        QQuickItem* item = findInTree<QQuickItem>(content, QStringLiteral("turnChip-%1").arg(chip));
        hovered = item ? findInTree<GameButtonState>(item) : nullptr;
        if (hovered) hovered->setHovered(true);
        pause(400);
        return hovered != nullptr;
    };
    bool ok = showTurnTooltip(1, 4) && shoot(*run.window(), options, "turn-bar-expanding");
    ok = showTurnTooltip(22, 24) && shoot(*run.window(), options, "turn-bar-boss") && ok;
    if (hovered) hovered->setHovered(false);
    session->round().state().turnIndex = 0;
    session->refresh();

    // The first turn brings the first wave; the second is played with it on the board.
    for (int turn = 0; turn < 2; ++turn) {
        session->beginTurn();
        if (!waitUntil([&] { return session->running(); })) return false;
        if (turn == 0 && !waitUntil([&] { return session->meta().state() == GameMetaState::idle; }, 30000)) return false;
    }
    pause(700);
    ok = shoot(*run.window(), options, "queue-running") && ok;
    if (!waitUntil([&] { return session->meta().state() == GameMetaState::idle; }, 30000)) return false;

    session->exitPressed();
    pause(700);
    ok = shoot(*run.window(), options, "pause") && ok;
    session->resume();

    StatisticsProvider& statistics = AppRoot::current().statisticsHolder();
    for (const char* piece : {"Scout", "Scout", "Archer", "Scout", "Duchess"}) statistics.incrementPieceUsage(piece);
    for (int i = 0; i < 4; ++i) statistics.incrementPiecesKilled();
    statistics.incrementPiecesBought();
    statistics.incrementDamageDealt(11);
    // Won as the controller wins, so that the win's achievement is unlocked with it.
    startDetached(session->round().dispatchEvent(makeEvent<GameWinEvent>()), logger, "vorrald-shots");
    pause(900);
    ok = shoot(*run.window(), options, "game-over-won") && ok;

    // Leaving records the round, so the next one compares with it.
    session->back();
    if (!waitUntil([&] { return run.pages() == QStringList{"menu"}; }) || !startRound()) return false;
    pause(900);
    statistics.incrementPiecesKilled();
    session->meta().lose();
    pause(900);
    return shoot(*run.window(), options, "game-over-lost") && ok;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    ShotOptions options;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QStringLiteral("--phone"))
            options.formFactor = FormFactor::phone;
        else if (options.directory.isEmpty() && !arg.startsWith(u'-'))
            options.directory = arg;
        else {
            std::fprintf(stderr, "usage: vorrald-shots DIR [--phone]\n");
            return 2;
        }
    }
    if (options.directory.isEmpty()) {
        std::fprintf(stderr, "usage: vorrald-shots DIR [--phone]\n");
        return 2;
    }

    QGuiApplication app(argc, argv);
    prepareApplication();
    QDir().mkpath(options.directory);

    QtLogger logger;
    QtScheduler scheduler;
    SilentAudioPlayerFactory players;
    AudioService audio(players, logger);
    startDetached(audio.initialize(), logger, "vorrald-shots");

    double startupMs = -1;
    bool ok = shootMainMenu(audio, scheduler, logger, options, startupMs);
    const double peakMb = peakMemoryMegabytes();
    ok = shootIntro(audio, scheduler, logger, options) && ok;
    ok = shootRecords(audio, scheduler, logger, options) && ok;
    ok = shootControls(audio, scheduler, logger, options) && ok;
    ok = shootRound(audio, scheduler, logger, options) && ok;
    ok = shootPieces(audio, scheduler, logger, options) && ok;
    std::printf("startup_to_main_menu_ms=%.0f peak_memory_at_main_menu_mb=%.1f peak_memory_mb=%.1f\n", startupMs, peakMb,
                peakMemoryMegabytes());
    return ok ? 0 : 1;
}
