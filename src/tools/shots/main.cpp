// vorrald-shots DIR [--phone]: renders the start of the game, the shared controls and the game screen
// offscreen with the software renderer and writes PNG files to DIR, for looking at the screens
// without a display. Prints the time from the start of the process to the first frame of the main
// menu and the peak memory.
// vorrald-shots --bench DIR [--phone] [--turns N]: plays N whole turns on the busiest board and
// prints the frame times, the intervals between frames, the peak memory and the board's delegates
// created per turn; the frames go to DIR/frames.csv.
// vorrald-shots --bench DIR --continue KEPT_ROUND: times "Continue Round" on that kept round, from the
// press to the planning phase's first frame.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <unistd.h>
#include <utility>

#include "app_setup.h"
#include "async/detached.h"
#include "audio/audio_service.h"
#include "bridges/player_save_bridge.h"
#include "events/turn_events.h"
#include "game/round_session_access.h"
#include "piece_maker.h"
#include "platform/qt_logger.h"
#include "platform/qt_scheduler.h"
#include "profile/achievements_provider.h"
#include "profile/player_save.h"
#include "profile/player_save_service.h"
#include "profile/statistics_provider.h"
#include "providers/menu_provider.h"
#include "providers/tooltip_provider.h"
#include "keeping/action_log.h"
#include "keeping/kept_round_logs.h"
#include "keeping/kept_round_provider.h"
#include "round_setup.h"
#include "util/file_io.h"
#include "util/game_version.h"
#include "util/utc_stamp.h"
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

// The processor time of all the process's threads so far: steadier than the elapsed time on a
// machine shared with other work.
double processorMilliseconds() {
    timespec used{};
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used) != 0) return -1;
    return double(used.tv_sec) * 1000.0 + double(used.tv_nsec) / 1e6;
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

// Taps the control of that name in the window as a player would; false when there is none.
bool pressControl(QQuickWindow& window, const QString& objectName) {
    auto* control = findInTree<QQuickItem>(window.contentItem(), objectName);
    auto* button = control ? findInTree<GameButtonState>(control) : nullptr;
    if (!button) {
        std::fprintf(stderr, "no control %s\n", qPrintable(objectName));
        return false;
    }
    button->tapDown();
    button->tapUp();
    button->tap();
    return true;
}

template <class T>
void findAllInTree(QQuickItem* item, QList<T*>& found) {
    if (auto* object = qobject_cast<T*>(item)) found.push_back(object);
    for (QObject* child : item->children())
        if (auto* object = qobject_cast<T*>(child); object && !qobject_cast<QQuickItem*>(child)) found.push_back(object);
    for (QQuickItem* child : item->childItems()) findAllInTree(child, found);
}

// Runs the event loop until `done` holds or `timeoutMs` passes; returns whether it held. The loop
// sleeps between events and looks at `done` every `pollMs`: a spinning loop would take a core from
// the frames it waits for.
bool waitUntil(const std::function<bool()>& done, int timeoutMs = 10000, int pollMs = 5) {
    if (done()) return true;
    QElapsedTimer timer;
    timer.start();
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(pollMs);
    bool held = false;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        held = done();
        if (held || timer.elapsed() > timeoutMs) loop.quit();
    });
    poll.start();
    loop.exec();
    return held;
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
        : app_(audio, scheduler, logger, AppSetup{options.formFactor, profileDirectory, false}) {
        window_ = loadRootView(engine_, app_.root());
        if (!window_) return;
        QObject::connect(window_, &QQuickWindow::frameSwapped, window_, [this] { ++frames_; }, Qt::DirectConnection);
        window_->resize(windowSizeFor(options.formFactor));
        window_->show();
    }

    QQuickWindow* window() const { return window_; }
    Application& root() { return app_; }
    MenuProvider* menu() const { return window_ ? findInTree<MenuProvider>(window_->contentItem()) : nullptr; }
    QStringList pages() const { return menu() ? menu()->pages() : QStringList{}; }
    // Waits for a frame drawn after this call.
    bool nextFrame() {
        const int seen = frames_;
        return waitUntil([&] { return frames_ > seen; });
    }
    int frames() const { return frames_; }

private:
    Application app_;
    QQmlApplicationEngine engine_;
    QQuickWindow* window_ = nullptr;
    std::atomic<int> frames_{0};
};

// The application-support folder inside a temporary one: what the game keeps beside the profile
// (settings, rounds) goes to the support folder's parent, which must be the temporary folder too.
QString supportIn(const QTemporaryDir& directory) { return directory.path() + QStringLiteral("/support"); }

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
    writeProfile(supportIn(profile), playerWithRecords());
    GameRun run(audio, scheduler, logger, options, supportIn(profile));
    if (!run.window() || !waitUntil([&] { return run.pages() == QStringList{"menu"}; })) return false;

    AchievementsProvider& achievements = run.root().achievementsHolder();
    for (int turn = 0; turn < 6; ++turn) achievements.addRoundGameEvent(std::make_shared<EndTurnEvent>());
    achievements.addRoundGameEvent(std::make_shared<GameWinEvent>());
    achievements.updateRoundAchievementsProgress();

    run.menu()->setScreen(QStringLiteral("achievements"));
    pause(900);
    if (!pressControl(*run.window(), QStringLiteral("achievementTile-Here to stay"))) return false;
    pause(700);
    bool ok = shoot(*run.window(), options, "achievements");

    run.menu()->setScreen(QStringLiteral("menu"));
    pause(500);
    run.menu()->setScreen(QStringLiteral("statistics"));
    pause(900);
    return shoot(*run.window(), options, "statistics") && ok;
}

// A round left unfinished: the main menu offering to continue it, the question that a new round
// asks first, the history of the last rounds and one of them watched.
bool shootKeptRound(AudioService& audio, Scheduler& scheduler, Logger& logger, const ShotOptions& options) {
    QTemporaryDir profile;
    writeProfile(supportIn(profile));
    {
        std::ofstream kept(std::filesystem::path(profile.path().toStdString()) / KeptRoundProvider::fileName);
        writeActionLog(kept, ActionLog{4242, {}, std::string(gameVersion()), std::nullopt});
    }
    GameRun run(audio, scheduler, logger, options, supportIn(profile));
    if (!run.window() || !waitUntil([&] { return run.pages() == QStringList{"menu"}; })) return false;
    pause(900);
    bool ok = shoot(*run.window(), options, "main-menu-continue");
    run.menu()->setScreen(QStringLiteral("game"));
    pause(700);
    ok = shoot(*run.window(), options, "abandon-question") && ok;
    run.menu()->answerAbandonQuestion(false);
    pause(500);

    // The history of the last rounds.
    const std::filesystem::path rounds = run.root().keptRoundHolder().keptLogsFolder();
    const auto now = std::chrono::system_clock::now();
    const std::vector<std::pair<RoundResult, std::uint32_t>> ended{
        {{false, 4}, 4242}, {{false, 11}, 913}, {{true, 24}, 77}, {{false, 2}, 3018}, {{false, 7}, 15}};
    for (std::size_t i = 0; i < ended.size(); ++i)
        kept_round_logs::keep(rounds, ActionLog{ended[i].second, {}, std::string(gameVersion()), ended[i].first},
                              now - std::chrono::hours(5 * i + 1));
    // Older rows that cannot be watched, each for its own reason, and one log that cannot be read.
    const auto older = now - std::chrono::hours(30);
    kept_round_logs::keep(rounds, ActionLog{15, {}, std::string(gameVersion()), RoundResult{false, 3}}, older);
    kept_round_logs::keep(rounds, ActionLog{208, {}, "0.0.9", RoundResult{true, 31}}, older - std::chrono::hours(2));
    kept_round_logs::keep(rounds, ActionLog{64, {}, std::string(gameVersion()), std::nullopt}, older - std::chrono::hours(4));
    replaceFileContent(rounds / ("round-" + utcFileStamp(older - std::chrono::hours(6)) + "-5150.txt"), "vorrald-round 99\n");
    run.menu()->setScreen(QStringLiteral("history"));
    pause(900);
    ok = shoot(*run.window(), options, "history") && ok;

    // One of them watched (the round kept is given up first, as the question asks).
    const std::vector<kept_round_logs::Entry> kept = kept_round_logs::list(rounds);
    run.menu()->watch(QString::fromStdString(kept.front().file.string()));
    run.menu()->answerAbandonQuestion(true);
    QQuickItem* content = run.window()->contentItem();
    if (!waitUntil([&] {
            const RoundSession* session = findInTree<RoundSession>(content);
            return session && session->watching() && RoundSessionAccess::meta(*const_cast<RoundSession*>(session)).state() == GameMetaState::idle;
        })) {
        std::fprintf(stderr, "the watched round did not start\n");
        return false;
    }
    pause(1200);
    return shoot(*run.window(), options, "round-watching") && ok;
}

// The menu's other screens: the catalog with a far-reaching kind chosen, the options with a
// change not yet saved, help and credits.
bool shootMenuScreens(AudioService& audio, Scheduler& scheduler, Logger& logger, const ShotOptions& options) {
    QTemporaryDir profile;
    writeProfile(supportIn(profile));
    GameRun run(audio, scheduler, logger, options, supportIn(profile));
    if (!run.window() || !waitUntil([&] { return run.pages() == QStringList{"menu"}; })) return false;

    bool ok = true;
    const auto visit = [&](const char* screen, const char* shotName, const std::function<bool()>& prepare) {
        run.menu()->setScreen(QString::fromLatin1(screen));
        pause(900);
        if (prepare && !prepare()) {
            std::fprintf(stderr, "could not prepare the %s screen\n", screen);
            ok = false;
        }
        pause(700);
        ok = shoot(*run.window(), options, shotName) && ok;
        run.menu()->setScreen(QStringLiteral("menu"));
        pause(500);
    };
    visit("catalog", "catalog", [&] { return pressControl(*run.window(), QStringLiteral("catalogKind-Princess")); });
    visit("options", "options", [&] { return pressControl(*run.window(), QStringLiteral("choice-Large")); });
    visit("help", "help", nullptr);
    visit("credits", "credits", nullptr);
    return shootKeptRound(audio, scheduler, logger, options) && ok;
}

// From the start of the process to the first frame drawn once start-up has made the main menu the
// page, with a profile already saved. The frame stamps the time itself: found by polling, it would
// be a frame late.
bool shootMainMenu(AudioService& audio, Scheduler& scheduler, Logger& logger, const ShotOptions& options, double& startupMs,
                   double& startupCpuMs) {
    QTemporaryDir profile;
    writeProfile(supportIn(profile));
    std::atomic<bool> menuIsPage = false, stamped = false;
    GameRun run(audio, scheduler, logger, options, supportIn(profile));
    if (!run.window() || !run.menu()) return false;
    QObject::connect(run.menu(), &MenuProvider::changed, run.window(),
                     [&] { menuIsPage = run.pages() == QStringList{QStringLiteral("menu")}; });
    QObject::connect(
        run.window(), &QQuickWindow::frameSwapped, run.window(),
        [&] {
            if (!menuIsPage || stamped) return;
            startupMs = millisecondsSinceProcessStart();
            startupCpuMs = processorMilliseconds();
            stamped = true;
        },
        Qt::DirectConnection);
    if (!waitUntil([&] { return stamped.load(); })) {
        std::fprintf(stderr, "the main menu did not show; pages: %s\n", qPrintable(run.pages().join(u',')));
        return false;
    }
    pause(900);  // the entry animations and the loading page's fade
    return shoot(*run.window(), options, "main-menu");
}

// A first start: the intro, empty and with a name typed, then the loading screen while the
// profile is being created (start-up's own loading screen lasts a frame or two).
bool shootIntro(AudioService& audio, Scheduler& scheduler, Logger& logger, const ShotOptions& options) {
    QTemporaryDir profile;
    GameRun run(audio, scheduler, logger, options, supportIn(profile));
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
    run.root().playerSave()->createSave(QStringLiteral("Ada Lovelace"));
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

// A gallery view of the tool's own (not the game's root view) over an application root with a
// profile folder of its own, shown.
class GalleryRun {
public:
    GalleryRun(AudioService& audio, Scheduler& scheduler, Logger& logger, const ShotOptions& options, const QString& url)
        : app_(audio, scheduler, logger, AppSetup{options.formFactor, supportIn(profile_), false}) {
        window_ = loadView(engine_, app_.root(), QUrl(url));
        if (window_) window_->show();
    }
    Application& root() { return app_; }
    // Null when the view did not load.
    QQuickWindow* window() const { return window_; }

private:
    QTemporaryDir profile_;
    Application app_;
    QQmlApplicationEngine engine_;
    QQuickWindow* window_ = nullptr;
};

// The gallery of the shared controls in each look, and a tooltip open beside a chip.
bool shootControls(AudioService& audio, Scheduler& scheduler, Logger& logger, const ShotOptions& options) {
    GalleryRun gallery(audio, scheduler, logger, options, QStringLiteral("qrc:/shots/Gallery.qml"));
    QQuickWindow* window = gallery.window();
    if (!window) return false;
    Application& root = gallery.root();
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
    GalleryRun gallery(audio, scheduler, logger, options, QStringLiteral("qrc:/shots/PieceGallery.qml"));
    QQuickWindow* window = gallery.window();
    if (!window) return false;
    pause(500);
    return shoot(*window, options, "pieces");
}

// The round's bars and dialogs: the turn bar with the tooltip of a turn that expands the board and
// of the boss's turn, the queue while a turn runs, the pause dialog, and the game-over dialog of a
// won and of a lost round.
bool shootRound(AudioService& audio, Scheduler& scheduler, Logger& logger, const ShotOptions& options) {
    QTemporaryDir profile;
    writeProfile(supportIn(profile));
    GameRun run(audio, scheduler, logger, options, supportIn(profile));
    if (!run.window() || !waitUntil([&] { return run.pages() == QStringList{"menu"}; })) return false;
    QQuickItem* content = run.window()->contentItem();
    RoundSession* session = nullptr;
    const auto startRound = [&] {
        // The last round's route goes first, or the menu would bring it back.
        if (!waitUntil([&] { return !findInTree<RoundSession>(content); })) return false;
        run.menu()->setScreen(QStringLiteral("game"));
        return waitUntil([&] {
            session = findInTree<RoundSession>(content);
            return session && RoundSessionAccess::meta(*session).state() == GameMetaState::idle;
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
        RoundSessionAccess::round(*session).state().turnIndex = turnIndex;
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
    RoundSessionAccess::round(*session).state().turnIndex = 0;
    session->refresh();

    // The first turn brings the first wave; the second is played with it on the board.
    for (int turn = 0; turn < 2; ++turn) {
        session->turns()->begin();
        if (!waitUntil([&] { return session->running(); })) return false;
        if (turn == 0 && !waitUntil([&] { return RoundSessionAccess::meta(*session).state() == GameMetaState::idle; }, 30000)) return false;
    }
    pause(700);
    ok = shoot(*run.window(), options, "queue-running") && ok;
    if (!waitUntil([&] { return RoundSessionAccess::meta(*session).state() == GameMetaState::idle; }, 30000)) return false;
    pause(700);
    // Between turns, with the wave on the board: what the enemies will do.
    std::printf("forecast: %d marks\n", session->board()->forecast()->rowCount());
    ok = shoot(*run.window(), options, "round-forecast") && ok;

    session->pause();
    pause(700);
    ok = shoot(*run.window(), options, "pause") && ok;
    session->resume();

    StatisticsProvider& statistics = run.root().statisticsHolder();
    for (const char* piece : {"Scout", "Scout", "Archer", "Scout", "Duchess"}) statistics.incrementPieceUsage(piece);
    for (int i = 0; i < 4; ++i) statistics.incrementPiecesKilled();
    statistics.incrementPiecesBought();
    statistics.incrementDamageDealt(11);
    // Won as the controller wins, so that the win's achievement is unlocked with it.
    startDetached(RoundSessionAccess::round(*session).dispatchEvent(makeEvent<GameWinEvent>()), logger, "vorrald-shots");
    pause(900);
    ok = shoot(*run.window(), options, "game-over-won") && ok;

    // Leaving records the round, so the next one compares with it.
    session->back();
    if (!waitUntil([&] { return run.pages() == QStringList{"menu"}; }) || !startRound()) return false;
    pause(900);
    statistics.incrementPiecesKilled();
    RoundSessionAccess::meta(*session).lose();
    pause(900);
    return shoot(*run.window(), options, "game-over-lost") && ok;
}

// --- The game screen ---------------------------------------------------------------------------

// Opens a new round from the main menu of `run` and waits for the player's first turn.
// A seed of -1 starts a random round.
RoundSession* openRound(GameRun& run, double seed = -1) {
    QQuickItem* content = run.window()->contentItem();
    if (!waitUntil([&] { return run.pages() == QStringList{"menu"}; })) return nullptr;
    run.menu()->setProperty("roundSeed", seed);
    run.menu()->setScreen(QStringLiteral("game"));
    RoundSession* session = nullptr;
    const bool idle = waitUntil([&] {
        session = findInTree<RoundSession>(content);
        return session && RoundSessionAccess::meta(*session).state() == GameMetaState::idle;
    });
    if (!idle) std::fprintf(stderr, "the round did not start; pages: %s\n", qPrintable(run.pages().join(u',')));
    return idle ? session : nullptr;
}

// Waits until the round's dispatches have ended and it waits for the player (or has ended).
bool settle(RoundSession& session, int timeoutMs = 20000, int pollMs = 5) {
    return waitUntil([&] { return RoundSessionAccess::round(session).inFlight() == 0 && RoundSessionAccess::meta(session).state() != GameMetaState::running; },
                     timeoutMs, pollMs);
}

// Dispatches every event at once, as a round's waves do, and waits for them to end.
bool dispatchAll(RoundSession& session, const std::vector<EventPtr>& events, Logger& logger) {
    for (const EventPtr& event : events) startDetached(RoundSessionAccess::round(session).dispatchEvent(event), logger, "vorrald-shots");
    return settle(session, 60000);
}

QQuickItem* itemNamed(QQuickWindow& window, const QString& name) { return findInTree<QQuickItem>(window.contentItem(), name); }

QPoint centreOf(QQuickItem* item) { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint(); }

// Presses on `from` and moves the pointer to `to` in small steps, leaving the button down.
void dragTo(QQuickWindow& window, QPoint from, QPoint to) {
    QTest::mousePress(&window, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 12; ++step) {
        QTest::mouseMove(&window, from + (to - from) * step / 12);
        pause(10);
    }
}

// On a phone the shop and the inventory are on the carousel's second page, the turn bar on the first.
void showCarouselPage(QQuickWindow& window, int page) {
    if (QQuickItem* pager = itemNamed(window, QStringLiteral("carouselPager"))) {
        pager->setProperty("currentIndex", page);
        // The pager glides to the page at its highlight's pace.
        waitUntil([&] { return std::abs(pager->property("contentX").toReal() - page * pager->width()) < 0.5; }, 3000);
        pause(200);
    }
}

// A new round; a Rook beside the King selected, with its targets and chain arrows; a shop piece
// held over a placement tile (the preview) and over an inventory slot with the same kind (a merge);
// a turn with hits and effect floats; and a late round's board of 13 x 13 with 60 pieces, every
// second one with a lasting effect.
bool shootGame(AudioService& audio, Scheduler& scheduler, Logger& logger, const ShotOptions& options) {
    QTemporaryDir profile;
    writeProfile(supportIn(profile));
    GameRun run(audio, scheduler, logger, options, supportIn(profile));
    if (!run.window()) return false;
    QQuickWindow& window = *run.window();
    RoundSession* session = openRound(run);
    if (!session) return false;
    const bool phone = options.formFactor == FormFactor::phone;
    pause(900);  // the loading page's fade and the bars' entrances
    bool ok = shoot(window, options, phone ? "round-new-page1" : "round-new");
    if (phone) {
        showCarouselPage(window, 1);
        ok = shoot(window, options, "round-new-page2") && ok;
        showCarouselPage(window, 0);
    }

    if (!dispatchAll(*session, shots::skirmishEvents(), logger)) return false;
    pause(400);
    session->board()->selectTile(1, 0);
    pause(700);
    ok = shoot(window, options, "round-selected") && ok;
    session->board()->selectTile(1, 0);

    // A drag from the shop held over a placement tile, then dropped there.
    if (phone) showCarouselPage(window, 1);
    RoundSessionAccess::stockShop(*session, shots::scoutKind(), 12);
    session->refresh();
    pause(500);
    const std::vector<Coord> placements = RoundSessionAccess::round(*session).getPiecePlacementCoords();
    QQuickItem* slot = itemNamed(window, QStringLiteral("shopSlot-0"));
    QQuickItem* tile = placements.empty() ? nullptr
                                          : itemNamed(window, QStringLiteral("tile-%1,%2").arg(placements.front().x).arg(placements.front().y));
    if (!slot || !tile) {
        std::fprintf(stderr, "no shop slot or placement tile\n");
        return false;
    }
    dragTo(window, centreOf(slot), centreOf(tile));
    pause(300);
    ok = shoot(window, options, "round-drag-preview") && ok;
    QTest::mouseRelease(&window, Qt::LeftButton, {}, centreOf(tile));
    if (!settle(*session)) return false;
    pause(250);  // the piece drops in; the spending shows above the pawns
    ok = shoot(window, options, "round-placed") && ok;

    // The same kind in the inventory: the shop's piece held over it merges.
    shots::storeInInventory(RoundSessionAccess::round(*session).state(), shots::scoutKind());
    RoundSessionAccess::stockShop(*session, shots::scoutKind(), 12);
    session->refresh();
    pause(500);
    QQuickItem* inventorySlot = itemNamed(window, QStringLiteral("inventorySlot-0"));
    slot = itemNamed(window, QStringLiteral("shopSlot-0"));
    if (!slot || !inventorySlot) {
        std::fprintf(stderr, "no inventory slot\n");
        return false;
    }
    dragTo(window, centreOf(slot), centreOf(inventorySlot));
    pause(300);
    ok = shoot(window, options, "round-drag-merge") && ok;
    QTest::mouseRelease(&window, Qt::LeftButton, {}, centreOf(inventorySlot));
    if (!settle(*session)) return false;
    pause(1200);  // the pawn notifications leave

    // A ranked, wounded piece with effects, half-way through a drag out of the inventory.
    shots::storeRankedInInventory(RoundSessionAccess::round(*session).state());
    session->refresh();
    pause(500);
    inventorySlot = itemNamed(window, QStringLiteral("inventorySlot-0"));
    if (!inventorySlot) return false;
    const QPoint from = centreOf(inventorySlot), to = centreOf(tile);
    dragTo(window, from, from + (to - from) / 2);
    pause(300);
    ok = shoot(window, options, "round-drag-ranked") && ok;
    QTest::mouseRelease(&window, Qt::LeftButton, {}, from + (to - from) / 2);
    pause(300);

    // A turn, caught while a piece flashes and an effect's icon floats.
    if (phone) showCarouselPage(window, 0);
    QElapsedTimer clock;
    clock.start();
    qint64 lastFlash = -10000, lastFloat = -10000;
    const auto flashed = QObject::connect(session->events(), &RoundEventSignals::pieceFlashed, [&] { lastFlash = clock.elapsed(); });
    const auto floated = QObject::connect(session->events(), &RoundEventSignals::pieceEffectRaised, [&] { lastFloat = clock.elapsed(); });
    session->turns()->begin();
    // The tint rises over 100 ms and the float lasts 500 ms: caught late in the one, early in the other.
    const auto flashing = [&] { return clock.elapsed() - lastFlash >= 50 && clock.elapsed() - lastFlash < 90; };
    bool caught = waitUntil([&] { return flashing() && clock.elapsed() - lastFloat < 350; }, 20000) ||
                  waitUntil([&] { return flashing() || !session->running(); }, 20000);
    QObject::disconnect(flashed);
    QObject::disconnect(floated);
    ok = caught && shoot(window, options, "round-turn") && ok;
    // The next hit, caught mid-way: the piece itself painted over.
    lastFlash = -10000;
    const auto flashedAgain = QObject::connect(session->events(), &RoundEventSignals::pieceFlashed, [&] { lastFlash = clock.elapsed(); });
    if (waitUntil([&] { return flashing() || !session->running(); }, 20000) && session->running())
        ok = shoot(window, options, "round-flash") && ok;
    QObject::disconnect(flashedAgain);
    if (!settle(*session, 60000)) return false;
    pause(1200);

    // The late round: a board of 13 x 13 with 60 pieces, half of them under a lasting effect.
    shots::BusyBoard busy = shots::busyBoard(RoundSessionAccess::round(*session).state(), 13, 60);
    RoundSessionAccess::round(*session).updatePieceMoves();
    session->refresh();
    if (!dispatchAll(*session, busy.pieces, logger) || !dispatchAll(*session, busy.effects, logger)) return false;
    pause(900);
    ok = shoot(window, options, "round-busy") && ok;
    std::printf("busy board: %zu pieces\n", RoundSessionAccess::round(*session).state().board.pieces().size());
    return ok;
}


// --- The frame-time benchmark ------------------------------------------------------------------

struct BenchOptions {
    int turns = 3;
    // A kept round to continue instead of playing turns: the time from "Continue Round" to the
    // planning phase's first frame.
    QString continued;
};

// The application, timing each event it delivers from the event loop while asked to: what runs
// between two frames is what makes a frame late.
class TimedApplication : public QGuiApplication {
public:
    using QGuiApplication::QGuiApplication;
    struct Cost {
        int count = 0;
        double totalMs = 0;
        double maxMs = 0;
    };
    static inline bool recording = false;
    // Events that took at least `slowMs`, by receiver class and event type.
    static constexpr double slowMs = 4;
    static inline std::map<QString, Cost> slow;
    // Time spent delivering events since the frame meter last took it.
    static inline double busyMs = 0;

    bool notify(QObject* receiver, QEvent* event) override {
        if (!recording || depth_ > 0) return QGuiApplication::notify(receiver, event);
        ++depth_;
        // Named before the delivery: an event may delete its receiver (a deferred delete does).
        const QMetaObject* receiverClass = receiver->metaObject();
        const QMetaObject* ownerClass = receiver->parent() ? receiver->parent()->metaObject() : nullptr;
        QElapsedTimer timer;
        timer.start();
        const int type = int(event->type());
        const bool result = QGuiApplication::notify(receiver, event);
        --depth_;
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        busyMs += ms;
        if (ms >= slowMs) {
            QString name = QString::fromLatin1(receiverClass->className());
            // A bare timer says little: name it by its owner.
            if (ownerClass && name == QStringLiteral("QTimer"))
                name += QStringLiteral(" of ") + QString::fromLatin1(ownerClass->className());
            Cost& cost = slow[name + QStringLiteral(" event %1").arg(type)];
            ++cost.count;
            cost.totalMs += ms;
            cost.maxMs = std::max(cost.maxMs, ms);
        }
        return result;
    }

private:
    int depth_ = 0;
};

double percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t index = std::min(values.size() - 1, std::size_t(p / 100.0 * double(values.size())));
    return values[index];
}

// The software render loop's own breakdown of each frame (whole milliseconds), read from its log.
struct RenderLoopLog {
    static inline QtMessageHandler previous = nullptr;
    static inline bool recording = false;
    static inline std::array<double, 4> sums{};  // polish, sync, render, swap
    static inline int frames = 0;

    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (context.category && qstrcmp(context.category, "qt.scenegraph.time.renderloop") == 0) {
            if (!recording) return;
            static const QRegularExpression parts(QStringLiteral("polish=(\\d+), sync=(\\d+), render=(\\d+), swap=(\\d+)"));
            if (const QRegularExpressionMatch match = parts.match(message); match.hasMatch()) {
                for (int i = 0; i < 4; ++i) sums[std::size_t(i)] += match.captured(i + 1).toDouble();
                ++frames;
            }
            return;
        }
        if (previous) previous(type, context, message);
    }
};

// Times each frame of the window from the update request that starts it (polish, sync, render)
// to the swap, and the interval between swaps; counts the board's delegates as they appear.
class FrameMeter : public QObject {
public:
    explicit FrameMeter(QQuickWindow& window) : window_(window), origin_(itemNamed(window, QStringLiteral("boardOrigin"))) {
        clock_.start();
        window.installEventFilter(this);
        QObject::connect(&window, &QQuickWindow::frameSwapped, this, [this] { swapped(); }, Qt::DirectConnection);
        // Scanned when its children change rather than every frame, so that the meter weighs
        // little on the frames it times.
        if (origin_) QObject::connect(origin_, &QQuickItem::childrenChanged, this, [this] { scanBoard(); });
    }
    void setRecording(bool on) {
        recording_ = on;
        lastSwap_ = -1;
    }
    const std::vector<double>& frameTimes() const { return frameTimes_; }
    // The time between two swaps, and how much of it the interface thread spent delivering events.
    struct Interval {
        double ms;
        double busyMs;
    };
    const std::vector<Interval>& intervals() const { return intervals_; }
    // Board delegates seen for the first time since the last call, by the kind of delegate.
    std::map<QString, int> takeCreated() { return std::exchange(created_, {}); }
    void scanBoard() {
        if (!origin_) return;
        for (QQuickItem* child : origin_->childItems()) {
            auto found = seen_.find(child);
            if (found != seen_.end() && !found->second.isNull()) continue;
            seen_[child] = child;
            const QString name = child->objectName();
            const QString kind = name.startsWith(QStringLiteral("tile-"))    ? QStringLiteral("tiles")
                                 : name.startsWith(QStringLiteral("piece-")) ? QStringLiteral("pieces")
                                 : qstrcmp(child->metaObject()->className(), "QQuickRepeater") == 0
                                     ? QString()
                                     : QStringLiteral("targets and arrows");
            if (!kind.isEmpty()) ++created_[kind];
        }
    }
    void writeCsv(const QString& path) const {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
        file.write("frame_ms,interval_ms,busy_ms\n");
        // A frame's interval ends at its swap; the first frame of a recording has none.
        for (std::size_t i = 0; i < frameTimes_.size(); ++i) {
            file.write(QByteArray::number(frameTimes_[i], 'f', 3));
            if (i > 0 && i <= intervals_.size())
                file.write(',' + QByteArray::number(intervals_[i - 1].ms, 'f', 3) + ',' +
                           QByteArray::number(intervals_[i - 1].busyMs, 'f', 3));
            file.write("\n");
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && (event->type() == QEvent::UpdateRequest || event->type() == QEvent::Expose))
            frameStart_ = clock_.nsecsElapsed();
        return false;
    }

private:
    void swapped() {
        const qint64 now = clock_.nsecsElapsed();
        if (recording_) {
            if (frameStart_ >= 0) frameTimes_.push_back(double(now - frameStart_) / 1e6);
            if (lastSwap_ >= 0) intervals_.push_back({double(now - lastSwap_) / 1e6, TimedApplication::busyMs});
            TimedApplication::busyMs = 0;
            lastSwap_ = now;
        }
        frameStart_ = -1;
    }

    QQuickWindow& window_;
    QQuickItem* origin_;
    QElapsedTimer clock_;
    bool recording_ = false;
    qint64 frameStart_ = -1;
    qint64 lastSwap_ = -1;
    std::vector<double> frameTimes_;
    std::vector<Interval> intervals_;
    std::map<QQuickItem*, QPointer<QQuickItem>> seen_;
    std::map<QString, int> created_;
};

// Sets up the busiest board (13 x 13, 60 pieces, lasting effects on half of them) and plays whole
// turns on it, timing every frame drawn while they run.
bool runBench(AudioService& audio, Scheduler& scheduler, Logger& logger, const ShotOptions& options, const BenchOptions& bench) {
    QTemporaryDir profile;
    writeProfile(supportIn(profile));
    GameRun run(audio, scheduler, logger, options, supportIn(profile));
    if (!run.window()) return false;
    QQuickWindow& window = *run.window();
    // The same round every run, so that runs compare turn for turn.
    RoundSession* session = openRound(run, 4242);
    if (!session) return false;
    pause(900);
    shots::BusyBoard busy = shots::busyBoard(RoundSessionAccess::round(*session).state(), 13, 60);
    RoundSessionAccess::round(*session).updatePieceMoves();
    session->refresh();
    if (!dispatchAll(*session, busy.pieces, logger) || !dispatchAll(*session, busy.effects, logger)) return false;
    pause(900);

    FrameMeter meter(window);
    meter.scanBoard();
    meter.takeCreated();
    // Every item is visited by each frame's render and hover delivery: their number is the floor
    // of a frame's cost.
    const std::function<int(const QQuickItem*)> countItems = [&](const QQuickItem* item) {
        int count = 1;
        for (const QQuickItem* child : item->childItems()) count += countItems(child);
        return count;
    };
    const QQuickItem* origin = itemNamed(window, QStringLiteral("boardOrigin"));
    std::printf("board: %zu pieces, size %d; items: %d in the window, %d on the board\n",
                RoundSessionAccess::round(*session).state().board.pieces().size(),
                RoundSessionAccess::round(*session).state().board.size, countItems(window.contentItem()),
                origin ? countItems(origin) : 0);

    // What one notification of the round costs the views when nothing changed: the models' rows
    // rebuilt and compared, and every binding on the session evaluated again.
    {
        QElapsedTimer timer;
        timer.start();
        constexpr int refreshes = 50;
        for (int i = 0; i < refreshes; ++i) session->refresh();
        std::printf("refresh_ms=%.2f (the session's models and bindings, nothing changed)\n",
                    double(timer.nsecsElapsed()) / 1e6 / refreshes);
    }

    QLoggingCategory::setFilterRules(QStringLiteral("qt.scenegraph.time.renderloop.debug=true"));
    RenderLoopLog::previous = qInstallMessageHandler(&RenderLoopLog::handler);
    QElapsedTimer wall;
    wall.start();
    int played = 0;
    // Every notification of the round's holders rebuilds the session's models.
    int refreshes = 0;
    QObject::connect(session, &RoundSession::refreshed, [&] { ++refreshes; });
    for (int turn = 0; turn < bench.turns; ++turn) {
        if (RoundSessionAccess::meta(*session).finished()) {
            std::fprintf(stderr, "the round ended (%s) after turn %d\n", qPrintable(QVariant::fromValue(session->metaState()).toString()), turn);
            break;
        }
        meter.setRecording(true);
        RenderLoopLog::recording = true;
        TimedApplication::recording = true;
        session->turns()->begin();
        if (!waitUntil([&] { return session->running(); }, 5000) || !settle(*session, 180000, 50)) {
            std::fprintf(stderr, "turn %d did not end\n", turn + 1);
            break;
        }
        pause(500);  // the turn's last animations
        meter.setRecording(false);
        RenderLoopLog::recording = false;
        TimedApplication::recording = false;
        ++played;
        QStringList created;
        for (const auto& [kind, count] : meter.takeCreated()) created.push_back(QStringLiteral("%1 %2").arg(count).arg(kind));
        std::printf("turn %d: %zu pieces after it, %d refreshes, delegates created: %s\n", turn + 1,
                    RoundSessionAccess::round(*session).state().board.pieces().size(), std::exchange(refreshes, 0),
                    qPrintable(created.isEmpty() ? QStringLiteral("none") : created.join(QStringLiteral(", "))));
        pause(300);
    }
    qInstallMessageHandler(RenderLoopLog::previous);
    QLoggingCategory::setFilterRules(QString());

    const std::vector<double>& frames = meter.frameTimes();
    std::vector<double> intervals;
    for (const FrameMeter::Interval& interval : meter.intervals()) intervals.push_back(interval.ms);
    const auto share = [&](auto late) {
        const auto count = std::count_if(meter.intervals().begin(), meter.intervals().end(), late);
        return intervals.empty() ? 0.0 : 100.0 * double(count) / double(intervals.size());
    };
    std::printf("turns=%d frames=%zu seconds=%.1f\n", played, frames.size(), double(wall.elapsed()) / 1000.0);
    std::printf("frame_ms p50=%.2f p95=%.2f p99=%.2f max=%.2f\n", percentile(frames, 50), percentile(frames, 95),
                percentile(frames, 99), percentile(frames, 100));
    std::printf("interval_ms p50=%.2f p95=%.2f p99=%.2f max=%.2f late_over_25ms=%.2f%%\n", percentile(intervals, 50),
                percentile(intervals, 95), percentile(intervals, 99), percentile(intervals, 100),
                share([](const FrameMeter::Interval& i) { return i.ms > 25.0; }));
    // A long interval in which the thread worked less than a frame's period (16.7 ms) is a pause
    // in which nothing asked for a frame (no animation ran), not a frame held back by work.
    std::printf("late_busy_over_25ms=%.2f%% (late intervals in which the interface thread worked over 16.7 ms)\n",
                share([](const FrameMeter::Interval& i) { return i.ms > 25.0 && i.busyMs > 16.7; }));
    if (RenderLoopLog::frames > 0) {
        const auto mean = [](double sum) { return sum / RenderLoopLog::frames; };
        std::printf("render_loop_mean_ms polish=%.2f sync=%.2f render=%.2f swap=%.2f (whole ms per frame, %d frames)\n",
                    mean(RenderLoopLog::sums[0]), mean(RenderLoopLog::sums[1]), mean(RenderLoopLog::sums[2]),
                    mean(RenderLoopLog::sums[3]), RenderLoopLog::frames);
    }
    std::vector<std::pair<QString, TimedApplication::Cost>> slow(TimedApplication::slow.begin(), TimedApplication::slow.end());
    std::sort(slow.begin(), slow.end(), [](const auto& a, const auto& b) { return a.second.totalMs > b.second.totalMs; });
    for (std::size_t i = 0; i < slow.size() && i < 8; ++i)
        std::printf("slow_events %s: %d over %.0f ms, %.0f ms in all, max %.1f ms\n", qPrintable(slow[i].first),
                    slow[i].second.count, TimedApplication::slowMs, slow[i].second.totalMs, slow[i].second.maxMs);
    std::printf("peak_memory_mb=%.1f\n", peakMemoryMegabytes());
    meter.writeCsv(QDir(options.directory).filePath(QStringLiteral("frames.csv")));
    return played == bench.turns && shoot(window, options, "bench-board");
}

// Continues a kept round from the main menu several times and times each from the press to the
// first frame drawn of the planning phase: the first visit pays for what the game screen loads once
// (fonts, memory), the later ones for creating it only.
bool benchContinue(AudioService& audio, Scheduler& scheduler, Logger& logger, const ShotOptions& options, const QString& log) {
    QTemporaryDir profile;
    writeProfile(supportIn(profile));
    const QString kept = profile.path() + QStringLiteral("/round-in-progress.txt");
    if (!QFile::copy(log, kept)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(log));
        return false;
    }
    GameRun run(audio, scheduler, logger, options, supportIn(profile));
    if (!run.window() || !waitUntil([&] { return run.pages() == QStringList{"menu"}; })) return false;
    QQuickWindow& window = *run.window();
    QQuickItem* content = window.contentItem();
    const auto planning = [&] {
        RoundSession* session = findInTree<RoundSession>(content);
        return session && session->metaState() == RoundSession::MetaState::Idle;
    };
    // A frame counts once it was synchronized with the planning phase shown: the views are read
    // while the interface thread waits, whichever thread renders.
    std::atomic<bool> syncedPlanning{false};
    std::atomic<qint64> frameNs{-1};
    QElapsedTimer timer;
    QObject::connect(&window, &QQuickWindow::beforeSynchronizing, &window, [&] {
        if (timer.isValid() && !syncedPlanning && planning()) syncedPlanning = true;
    }, Qt::DirectConnection);
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
        if (syncedPlanning && frameNs < 0) frameNs = timer.nsecsElapsed();
    }, Qt::DirectConnection);
    std::vector<double> later;
    constexpr int visits = 6;
    for (int visit = 0; visit < visits; ++visit) {
        pause(1500);  // the main menu's entrances
        if (!QFile::exists(kept)) {
            std::fprintf(stderr, "no round is kept before visit %d\n", visit + 1);
            return false;
        }
        syncedPlanning = false;
        frameNs = -1;
        timer.start();
        run.menu()->continueRound();
        if (!waitUntil([&] { return frameNs >= 0; }, 20000, 1)) {
            std::fprintf(stderr, "the kept round did not continue\n");
            return false;
        }
        const double ms = double(frameNs) / 1e6;
        if (visit == 0) std::printf("continue_first_frame_ms=%.0f\n", ms);
        else later.push_back(ms);
        // Saved and left, so that the same round waits for the next visit.
        RoundSession* session = findInTree<RoundSession>(content);
        session->back();  // the pause dialog
        if (!waitUntil([&] { return session->metaState() == RoundSession::MetaState::Paused; })) return false;
        session->saveAndQuit();
        if (!waitUntil([&] { return run.pages() == QStringList{"menu"}; })) {
            std::fprintf(stderr, "the round was not left; pages: %s\n", qPrintable(run.pages().join(u',')));
            return false;
        }
    }
    std::printf("continue_later_frame_ms p50=%.0f max=%.0f (%d visits)\n", percentile(later, 50), percentile(later, 100),
                visits - 1);
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Offscreen, the software renderer; on a display (xcb under Xvfb), the path players take.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    ShotOptions options;
    BenchOptions bench;
    bool benchmark = false;
    // Renders one group only (a function's name without "shoot", e.g. "Game"); for looking at one screen.
    QString only;
    const char* usage = "usage: vorrald-shots DIR [--phone] [--only GROUP]\n"
                        "       vorrald-shots --bench DIR [--phone] [--turns N | --continue KEPT_ROUND]\n";
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        const QString next = i + 1 < argc ? QString::fromLocal8Bit(argv[i + 1]) : QString();
        if (arg == QStringLiteral("--phone"))
            options.formFactor = FormFactor::phone;
        else if (arg == QStringLiteral("--bench"))
            benchmark = true;
        else if (arg == QStringLiteral("--turns") && next.toInt() > 0)
            bench.turns = QString::fromLocal8Bit(argv[++i]).toInt();
        else if (arg == QStringLiteral("--continue") && !next.isEmpty())
            bench.continued = QString::fromLocal8Bit(argv[++i]);
        else if (arg == QStringLiteral("--only") && !next.isEmpty())
            only = QString::fromLocal8Bit(argv[++i]).toLower();
        else if (options.directory.isEmpty() && !arg.startsWith(u'-'))
            options.directory = arg;
        else {
            std::fprintf(stderr, "%s", usage);
            return 2;
        }
    }
    if (options.directory.isEmpty()) {
        std::fprintf(stderr, "%s", usage);
        return 2;
    }

    TimedApplication app(argc, argv);
    prepareApplication();
    QDir().mkpath(options.directory);

    QtLogger logger;
    QtScheduler scheduler;
    SilentAudioPlayerFactory players;
    AudioService audio(players, logger);
    startDetached(audio.initialize(), logger, "vorrald-shots");
    // The galleries' pieces and sample paragraph: one maker for each gallery's engine.
    qmlRegisterSingletonType<PieceMaker>("VorraldShots", 1, 0, "PieceMaker",
                                         [](QQmlEngine*, QJSEngine*) -> QObject* { return new PieceMaker; });

    if (benchmark && !bench.continued.isEmpty())
        return benchContinue(audio, scheduler, logger, options, bench.continued) ? 0 : 1;
    if (benchmark) return runBench(audio, scheduler, logger, options, bench) ? 0 : 1;

    const auto wanted = [&](const char* group) { return only.isEmpty() || only == QLatin1String(group); };
    double startupMs = -1, startupCpuMs = -1, peakMb = -1;
    bool ok = true;
    if (wanted("mainmenu")) {
        ok = shootMainMenu(audio, scheduler, logger, options, startupMs, startupCpuMs);
        peakMb = peakMemoryMegabytes();
    }
    if (wanted("intro")) ok = shootIntro(audio, scheduler, logger, options) && ok;
    if (wanted("records")) ok = shootRecords(audio, scheduler, logger, options) && ok;
    if (wanted("menus")) ok = shootMenuScreens(audio, scheduler, logger, options) && ok;
    if (wanted("controls")) ok = shootControls(audio, scheduler, logger, options) && ok;
    if (wanted("round")) ok = shootRound(audio, scheduler, logger, options) && ok;
    if (wanted("game")) ok = shootGame(audio, scheduler, logger, options) && ok;
    if (wanted("pieces")) ok = shootPieces(audio, scheduler, logger, options) && ok;
    std::printf("startup_to_main_menu_ms=%.0f startup_processor_ms=%.0f peak_memory_at_main_menu_mb=%.1f peak_memory_mb=%.1f\n",
                startupMs, startupCpuMs, peakMb, peakMemoryMegabytes());
    return ok ? 0 : 1;
}
