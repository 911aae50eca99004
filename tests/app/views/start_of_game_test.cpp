#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QQuickWindow>
#include <QTest>
#include <memory>

#include "app_setup.h"
#include "app_start.h"
#include "async/detached.h"
#include "audio/audio_service.h"
#include "platform/qt_scheduler.h"
#include "screens/options_working_copy.h"
#include "profile/player_save.h"
#include "support/app_instance.h"
#include "support/test_registry.h"

using namespace vorrald;
using namespace vorrald::testing;

namespace {

const QStringList menuPageKeys{"menu", "screen", "intro", "loading"};

QQuickItem* appPage(AppInstance& app, const QString& key) {
    QQuickItem* loader = app.item(QStringLiteral("page-") + key);
    return loader ? loader->parentItem() : nullptr;
}

// The pages whose views can be seen in this frame, bottom first, each with its opacity.
QStringList visiblePages(AppInstance& app) {
    QStringList seen;
    for (const QString& key : menuPageKeys) {
        QQuickItem* page = appPage(app, key);
        if (app.page(key) && page->isVisible()) seen << QStringLiteral("%1 %2").arg(key).arg(page->opacity());
    }
    return seen;
}

// The first entrance of a view: the first AnimatedEntry in it.
QQuickItem* firstEntrance(QQuickItem* item) {
    if (QString::fromLatin1(item->metaObject()->className()).startsWith(QLatin1String("AnimatedEntry"))) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = firstEntrance(child)) return found;
    return nullptr;
}

// Players whose loading never ends on its own: the audio of a slow system.
class StalledAudioPlayer final : public AudioPlayer {
public:
    StalledAudioPlayer(Scheduler& scheduler, int& loads) : scheduler_(scheduler), loads_(loads) {}
    void setSource(const std::string&, bool) override {}
    void setLoopForever() override {}
    void setVolume(double) override {}
    AudioProcessingState state() const override { return AudioProcessingState::loading; }
    bool isPlaying() const override { return false; }
    Task<void> load() override {
        ++loads_;
        co_await scheduler_.sleep(std::chrono::hours(1));
    }
    Task<void> play() override { co_return; }
    Task<void> stop() override { co_return; }
    Task<void> seekToStart() override { co_return; }
    Task<void> dispose() override { co_return; }

private:
    Scheduler& scheduler_;
    int& loads_;
};

class StalledAudioPlayerFactory final : public AudioPlayerFactory {
public:
    explicit StalledAudioPlayerFactory(Scheduler& scheduler) : scheduler_(scheduler) {}
    std::unique_ptr<AudioPlayer> createPlayer() override { return std::make_unique<StalledAudioPlayer>(scheduler_, loads); }
    // The loads begun so far.
    int loads = 0;

private:
    Scheduler& scheduler_;
};

Task<void> startAndNote(AudioService& audio, AppRoot& root, QQmlApplicationEngine& engine, bool& started) {
    co_await startGame(audio, root, engine);
    started = true;
}

}  // namespace

class StartOfGameTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstFramesShowOnlyTheLoadingPage_data() {
        QTest::addColumn<QString>("savedPlayerName");
        QTest::newRow("first start") << QString();
        QTest::newRow("returning start") << QStringLiteral("Tess");
    }

    // Nothing fades in from black, and no page shows through the loading page above it.
    void firstFramesShowOnlyTheLoadingPage() {
        QFETCH(QString, savedPlayerName);
        AppInstance app({.show = false, .savedPlayerName = savedPlayerName});
        QVERIFY(app.isReady());
        QQuickItem* loading = appPage(app, "loading");
        QVERIFY(loading);
        QList<QStringList> frames;
        connect(app.window(), &QQuickWindow::frameSwapped, this, [&] {
            if (loading->property("shown").toBool()) frames << visiblePages(app);
        });

        app.show();
        QVERIFY(app.isReady());
        QTRY_VERIFY_WITH_TIMEOUT(!loading->property("shown").toBool(), appTimeoutMs);
        QVERIFY(!frames.isEmpty());
        for (const QStringList& frame : frames) QCOMPARE(frame, QStringList{"loading 1"});
    }

    void mainMenuEntersWhenFirstSeen_data() {
        QTest::addColumn<bool>("screenTransitions");
        QTest::newRow("screen transitions on") << true;
        QTest::newRow("screen transitions off") << false;
    }

    // The menu's entrance plays once the loading page goes, with the option of the loaded profile.
    void mainMenuEntersWhenFirstSeen() {
        QFETCH(bool, screenTransitions);
        PlayerSave save = PlayerSave::create("Tess");
        save.options.screenTransitions = screenTransitions;
        AppInstance app({.show = false, .saveFileText = QByteArray::fromStdString(writePlayerSave(save))});
        QVERIFY(app.isReady());
        QQuickItem* loading = appPage(app, "loading");
        QQuickItem* entrance = nullptr;
        bool loadingShownThen = true;
        QPointF firstPlace;
        double firstOpacity = 1;
        connect(app.window(), &QQuickWindow::frameSwapped, this, [&] {
            if (entrance || !app.page("menu")) return;
            entrance = firstEntrance(app.page("menu"));
            if (!entrance) return;
            loadingShownThen = loading->property("shown").toBool();
            firstPlace = entrance->mapToScene({0, 0});
            firstOpacity = entrance->opacity();
        });

        app.show();
        QVERIFY(app.waitForMainMenu());
        QTRY_VERIFY_WITH_TIMEOUT(entrance, appTimeoutMs);
        QVERIFY(app.waitUntilStill(entrance));
        QVERIFY(!loadingShownThen);
        // It fades in whatever the option; it slides in from the top left only with it.
        QVERIFY(firstOpacity < 1);
        const QPointF travel = entrance->mapToScene({0, 0}) - firstPlace;
        if (screenTransitions)
            QVERIFY2(travel.x() > 10 && travel.y() > 10, qPrintable(QStringLiteral("%1, %2").arg(travel.x()).arg(travel.y())));
        else
            QCOMPARE(travel, QPointF());
    }

    // An object that QML creates reaches the root of the engine that made it, not a global: a
    // desktop's root and a phone's side by side each serve their own ("Auto" is a desktop's
    // aspect ratio only).
    void eachEngineServesTheRootItWasGiven() {
        RecordingLogger logger;
        QtScheduler scheduler;
        SilentAudioPlayerFactory players;
        AudioService audio(players, logger);
        const auto firstChoiceOn = [&](FormFactor form) {
            QTemporaryDir directory;
            Application application(audio, scheduler, logger,
                                    AppSetup{form, directory.path() + QStringLiteral("/support"), false});
            QQmlApplicationEngine engine;
            serveViews(engine, application.root());
            engine.addImportPath(QStringLiteral("qrc:/"));
            QQmlComponent component(&engine);
            component.setData("import Vorrald\nOptionsWorkingCopy {}", QUrl());
            std::unique_ptr<QObject> copy(component.create());
            if (!copy) return QStringLiteral("not made: ") + component.errorString();
            return copy->property("aspectRatioChoices").value<QList<OptionChoice>>().value(0).label;
        };
        QCOMPARE(firstChoiceOn(FormFactor::desktop), QStringLiteral("Auto"));
        QVERIFY(firstChoiceOn(FormFactor::phone) != QStringLiteral("Auto"));
    }

    // The window shows at once; the audio loads after its first frame and may take its time.
    void slowAudioNeverKeepsTheWindowHidden() {
        QTemporaryDir directory;
        RecordingLogger logger;
        QtScheduler scheduler;
        StalledAudioPlayerFactory players(scheduler);
        AudioService audio(players, logger);
        Application application(audio, scheduler, logger,
                                AppSetup{FormFactor::desktop, directory.path() + QStringLiteral("/support"), false});
        QQmlApplicationEngine engine;
        bool started = false;
        // Whatever happens, the stalled loads give up before what they use goes.
        const auto giveUp = qScopeGuard([&] { scheduler.cancelWaits(); });

        startDetached(startAndNote(audio, application.root(), engine, started), logger, "test");
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(players.loads, 0);
        QTRY_VERIFY(players.loads > 0);
        QVERIFY(!started);

        scheduler.cancelWaits();
        QVERIFY(started);
    }
};

VORRALD_TEST_CASE(StartOfGameTest)
#include "start_of_game_test.moc"
