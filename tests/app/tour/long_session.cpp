// A long session on the path players take (see opengl_tour.cpp): rounds played one after another at
// 4x by pointer, each from the main menu to the game over and back, buying a piece when one is
// affordable so that rounds last a few turns. The resident memory on the main menu after round 10
// and after the last must stay within 10 MB of each other, and the game must log no warning. Too
// long for the test command: scripts/long-session.sh runs it.
//
//   xvfb-run -a env QT_QPA_PLATFORM=xcb QSG_RENDER_LOOP=threaded vorrald-app-long-session [ROUNDS]
#include <malloc.h>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <cstdio>
#include <vector>

#include "app_setup.h"
#include "game/round_session_access.h"
#include "qt_audio_players.h"
#include "support/round_on_screen.h"

using namespace vorrald;
using namespace vorrald::testing;

namespace {

constexpr int firstMeasuredRound = 10;
constexpr double allowedGrowthMb = 10;
// Longer than the game waits after a round's screen has gone to hand its freed memory back.
constexpr int memorySettlesMs = 2000;

// The game's own warnings: its logging category "vorrald" and its QML (whose warnings AppInstance
// collects as well).
QStringList gameWarnings;
QtMessageHandler defaultHandler = nullptr;

void keepGameWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const QLatin1String category(context.category ? context.category : "");
    if (type != QtDebugMsg && type != QtInfoMsg &&
        (category == QLatin1String("vorrald") || category == QLatin1String("qml") || category == QLatin1String("js")))
        gameWarnings << message;
    if (defaultHandler) defaultHandler(type, context, message);
}

// A figure of /proc/self/status in MB: "VmRSS" (all resident memory), "RssAnon" (the process's
// own), "RssFile" (pages of files, the libraries' code among them).
double residentMb(const QByteArray& field = "VmRSS") {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field + ':')) return line.mid(field.size() + 1).trimmed().split(' ').front().toDouble() / 1024;
    return 0;
}

void drawFrames(AppInstance& app, int frames) {
    QSignalSpy swapped(app.window(), &QQuickWindow::frameSwapped);
    for (int i = 0; i < frames; ++i) {
        app.window()->update();
        swapped.wait(500);
    }
}

bool clickWhenStill(AppInstance& app, const QString& objectName, QQuickItem* scope = nullptr) {
    QQuickItem* control = nullptr;
    if (!QTest::qWaitFor([&] { return (control = app.item(objectName, scope)) != nullptr; }, appTimeoutMs))
        return false;
    if (!app.waitUntilStill(control)) return false;
    app.click(control);
    drawFrames(app, 1);
    return true;
}

// Drags the first affordable shop piece onto a tile where it may be placed.
void buyAPiece(RoundOnScreen& round) {
    const std::vector<Coord> targets = RoundSessionAccess::round(*round.session).getPiecePlacementCoords();
    if (targets.empty()) return;
    KeyedListModel* slots = round.session->shop()->slotModel();
    for (int i = 0; i < slots->count(); ++i) {
        if (!slots->value(i, "affordable").toBool()) continue;
        QQuickItem* slot = round.item(QStringLiteral("shopSlot-%1").arg(i));
        if (!slot || !round.app.waitUntilStill(slot)) return;
        round.drag(round.centreOfShopSlot(i), round.centreOfTile(targets.front()));
        (void)round.settle();
        return;
    }
}

// One round from the main menu to its end and back.
bool playRound(RoundOnScreen& round, int number) {
    AppInstance& app = round.app;
    const bool first = number == 1;
    // Round n plays seed n, so that runs of different lengths share their first rounds.
    if (!app.waitForMainMenu() || !clickWhenStill(app, "roundSeedInput")) return round.fail("no seed field");
    QTest::keyClick(app.window(), Qt::Key_A, Qt::ControlModifier);
    app.type(QString::number(number));
    if (!round.open()) return round.fail("the round did not open");
    if (first)
        for (int i = 0; i < 2; ++i)
            if (!clickWhenStill(app, "battleSpeedButton")) return round.fail("no battle speed button");
    const auto over = [&] { return app.isPageOpaque("GameOver"); };
    const bool ended = QTest::qWaitFor(
        [&] {
            QQuickItem* begin = app.item("beginTurnButton");
            if (begin && begin->property("isEnabled").toBool() && !over()) {
                buyAPiece(round);
                app.click(begin);
            }
            drawFrames(app, 1);
            return over();
        },
        20 * appTimeoutMs);
    if (!ended) return round.fail("the round did not end");
    if (!app.waitUntilStill(app.page("GameOver")) || !clickWhenStill(app, "continueButton", app.page("GameOver")))
        return round.fail("no way out of the game over");
    if (!QTest::qWaitFor([&] { return app.pages() == QStringList{"menu"} && !app.page("screen"); }, appTimeoutMs))
        return round.fail("not back on the main menu");
    // The route's last frames and deferred deletions are done.
    drawFrames(app, 3);
    QTest::qWait(500);
    return true;
}

}  // namespace

class LongSession : public QObject {
    Q_OBJECT

public:
    int rounds = 100;

private Q_SLOTS:
    void roundsAfterRoundsKeepTheirMemory() {
        // After Qt Test's own handler, which passes nothing on; AppInstance's passes on to this one.
        defaultHandler = qInstallMessageHandler(keepGameWarnings);
        // The game's own players: Qt Multimedia's where there is a sound output, silence otherwise.
        std::unique_ptr<AudioPlayerFactory> players;
        if (hasAudioOutput())
            players = std::make_unique<QtAudioPlayerFactory>();
        else
            players = std::make_unique<SilentAudioPlayerFactory>();
        RoundOnScreen round(
            AppConfig{.windowSize = {1600, 900}, .savedPlayerName = "Tess", .audioPlayers = players.get()});
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));

        QElapsedTimer clock;
        clock.start();
        double measured = 0;
        for (int r = 1; r <= rounds; ++r) {
            QVERIFY2(playRound(round, r), qPrintable(QStringLiteral("round %1").arg(r)));
            if (r == 1 || r % 10 == 0 || r == rounds) {
                // A player lingers on the main menu: the memory the round freed has gone back to the
                // system by then.
                QTest::qWait(memorySettlesMs);
                const double rss = residentMb();
                std::printf("round %3d  VmRSS %6.1f MB (anonymous %5.1f, files %5.1f)  malloc in use %5.1f MB  %5.0f s\n", r,
                            rss, residentMb("RssAnon"), residentMb("RssFile"), double(mallinfo2().uordblks) / (1 << 20),
                            double(clock.elapsed()) / 1000);
                std::fflush(stdout);
                if (r == firstMeasuredRound) measured = rss;
            }
        }
        // Both checks are reported, whichever fails.
        QStringList failures;
        const double growth = residentMb() - measured;
        if (rounds > firstMeasuredRound && growth > allowedGrowthMb)
            failures << QStringLiteral("grew %1 MB from round %2 to round %3")
                            .arg(growth)
                            .arg(firstMeasuredRound)
                            .arg(rounds);
        if (!gameWarnings.isEmpty()) failures << "the game warned:\n" + gameWarnings.join(u'\n');
        if (!round.app.loggedProblems().isEmpty())
            failures << "the game logged:\n" + round.app.loggedProblems().join(u'\n');
        std::printf("warnings of the game: %d\n", int(gameWarnings.size() + round.app.loggedProblems().size()));
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    }
};

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    prepareApplication();
    // Qt Test's limit of five minutes for a test function would cut the session short.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT")) qputenv("QTEST_FUNCTION_TIMEOUT", "86400000");
    LongSession session;
    // A number among the arguments is the number of rounds; the rest go to Qt Test.
    std::vector<char*> testArguments;
    for (int i = 0; i < argc; ++i) {
        bool isNumber = false;
        const int n = QByteArray(argv[i]).toInt(&isNumber);
        if (i > 0 && isNumber && n > 0)
            session.rounds = n;
        else
            testArguments.push_back(argv[i]);
    }
    return QTest::qExec(&session, int(testArguments.size()), testArguments.data());
}

#include "long_session.moc"
