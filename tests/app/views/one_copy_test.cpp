#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "async/detached.h"
#include "platform/one_copy.h"
#include "platform/qt_desktop_window.h"
#include "platform/qt_logger.h"
#include "support/test_registry.h"

using namespace vorrald;

namespace {

// The running copy's window: it counts the requests to come to the front.
class CountingWindow final : public DesktopWindow {
public:
    int activations = 0;

    Task<WindowSize> size() override { co_return WindowSize{}; }
    Task<double> titleBarHeight() override { co_return 0.0; }
    Task<void> setFullScreen(bool) override { co_return; }
    Task<void> unmaximize() override { co_return; }
    Task<void> setSize(WindowSize) override { co_return; }
    Task<void> setAspectRatio(double) override { co_return; }
    Task<void> activate() override {
        ++activations;
        co_return;
    }
};

// Where the game keeps its profile when its data folder is `dataHome`.
QString profileFolder(const QString& dataHome) { return dataHome + QStringLiteral("/Vorrald/Vorrald"); }

// The game's own binary, started as the applications menu starts it, its data folder `dataHome`.
std::unique_ptr<QProcess> startTheGame(const QString& dataHome) {
    auto game = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    game->setProcessEnvironment(environment);
    game->start(QStringLiteral(VORRALD_GAME_BINARY), {});
    return game;
}

bool hasText(QQuickItem* item, const QString& text) {
    if (item->property("text").toString() == text) return true;
    for (QQuickItem* child : item->childItems())
        if (hasText(child, text)) return true;
    return false;
}

// A start of the game takes a while on a busy machine: its libraries, the application object.
constexpr int processLimitMs = 30000;

}  // namespace

class OneCopyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aSecondStartBringsTheRunningCopyForwardAndQuits() {
        QTemporaryDir data;
        const QString folder = profileFolder(data.path());
        QVERIFY(QDir().mkpath(folder));
        // The socket of a copy that was killed, still there.
        QFile stale(QDir(QDir::tempPath()).filePath(OneCopy::socketName(folder)));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();

        OneCopy running(folder);
        QCOMPARE(running.claim(), ProfileClaim::taken);
        CountingWindow window;
        QtLogger logger;
        running.answerLaterStarts(window, logger);

        const auto second = startTheGame(data.path());
        QTRY_COMPARE_WITH_TIMEOUT(second->state(), QProcess::NotRunning, processLimitMs);
        QCOMPARE(window.activations, 1);
        QVERIFY2(second->exitStatus() == QProcess::NormalExit && second->exitCode() == 0,
                 second->readAllStandardError().constData());
    }

    void aCopyThatDoesNotAnswerIsSaidToRunAndOnlyItsRequestIsAnswered() {
        QTemporaryDir data;
        const QString folder = profileFolder(data.path());
        OneCopy running(folder);
        QCOMPARE(running.claim(), ProfileClaim::taken);
        QtLogger logger;

        // Not listening yet, as between taking the lock and the first frame.
        OneCopy second(folder);
        QCOMPARE(second.claim(std::chrono::milliseconds(200)), ProfileClaim::heldSilently);
        QCOMPARE(second.message(), QStringLiteral("Vorrald is already running with this profile."));
        const StartMessage shown(second.message(), logger);
        QVERIFY(shown.window());
        QVERIFY(shown.window()->isVisible());
        QVERIFY(hasText(shown.window()->contentItem(), second.message()));

        // Anyone of this account may connect: anything but the request goes unanswered.
        CountingWindow window;
        running.answerLaterStarts(window, logger);
        QLocalSocket stranger;
        stranger.connectToServer(OneCopy::socketName(folder));
        QVERIFY(stranger.waitForConnected(1000));
        stranger.write("activate everything\n");
        QTRY_COMPARE(stranger.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(stranger.readAll(), QByteArray());
        QCOMPARE(window.activations, 0);
    }

    void aDataFolderThatCannotBeWrittenIsNamedWithItsReason() {
        QTemporaryDir data;
        // The data folder's parent is a file: the lock fails whoever runs the game, root included.
        const QString notAFolder = data.filePath(QStringLiteral("file"));
        QFile file(notAFolder);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        const auto game = startTheGame(notAFolder);
        QByteArray said;
        const QByteArray expected = QStringLiteral("Vorrald cannot use its data folder %1: Not a directory.")
                                        .arg(profileFolder(notAFolder))
                                        .toUtf8();
        QTRY_VERIFY2_WITH_TIMEOUT((said += game->readAllStandardError()).contains(expected), said.constData(),
                                  processLimitMs);
        QVERIFY(!said.contains("already running"));
        // Its window stays until it is closed, or until the session ends it.
        QCOMPARE(game->state(), QProcess::Running);
        game->terminate();
        QTRY_COMPARE_WITH_TIMEOUT(game->state(), QProcess::NotRunning, processLimitMs);
        QCOMPARE(game->exitStatus(), QProcess::NormalExit);
        QCOMPARE(game->exitCode(), 1);
    }

    void theGameWindowComesForwardFromBehindAnother() {
        QQuickWindow game;
        QQuickWindow other;
        game.show();
        other.show();
        other.requestActivate();
        QTRY_VERIFY(other.isActive());
        game.setWindowStates(Qt::WindowMinimized);

        QtDesktopWindow desktop;
        desktop.attach(&game);
        QtLogger logger;
        startDetached(desktop.activate(), logger, "OneCopyTest");
        QTRY_VERIFY(game.isActive());
        QVERIFY(!(game.windowStates() & Qt::WindowMinimized));
    }
};

VORRALD_TEST_CASE(OneCopyTest)
#include "one_copy_test.moc"
