#include <QTest>

#include "platform/sound_module_players.h"
#include "support/app_instance.h"
#include "support/test_registry.h"

using namespace vorrald;
using vorrald::testing::RecordingLogger;

class SoundModuleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Players are made with the process; the module loads at the first step that plays or loads,
    // and a missing module leaves the game silent, said once.
    void aMissingModuleIsLookedForOnceAtTheFirstStep() {
        RecordingLogger logger;
        SoundModulePlayers players(logger, {QStringLiteral("/nonexistent/vorrald")});
        std::unique_ptr<AudioPlayer> music = players.createPlayer();
        std::unique_ptr<AudioPlayer> effect = players.createPlayer();
        music->setSource("asset:///assets/audio/music.mp3", true);
        music->setLoopForever();
        music->setVolume(0.5);
        QCOMPARE(music->state(), AudioProcessingState::idle);
        QVERIFY(logger.problems.isEmpty());

        { Task<void> step = music->play(); }
        { Task<void> step = effect->stop(); }
        QCOMPARE(logger.problems.size(), 1);
        QVERIFY2(logger.problems.front().contains(QStringLiteral("cannot load the sound module")),
                 qPrintable(logger.problems.front()));
        QVERIFY(!music->isPlaying());
    }

    // The module built beside the game loads: without a sound server it says so, with one it plays.
    void theGamesOwnModuleLoads() {
        RecordingLogger logger;
        SoundModulePlayers players(logger, {QStringLiteral(VORRALD_SOUND_MODULE_BUILD_DIR)});
        players.loaded();
        for (const QString& problem : std::as_const(logger.problems))
            QVERIFY2(problem.contains(QStringLiteral("no audio output found")), qPrintable(problem));
    }
};

VORRALD_TEST_CASE(SoundModuleTest)
#include "sound_module_test.moc"
