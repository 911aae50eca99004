// The start of the game: bind Qt, prepare the window, the audio and the shared holders, then show
// the root view.
#include <QDir>
#include <QEventLoop>
#include <QLockFile>
#include <QGuiApplication>
#include <QTimer>
#include <QQmlApplicationEngine>
#include <cstdio>

#include "app_root.h"
#include "app_setup.h"
#include "app_start.h"
#include "async/detached.h"
#include "audio/audio_service.h"
#include "platform/command_line.h"
#include "platform/qt_logger.h"
#include "platform/qt_scheduler.h"
#include "platform/sound_module_players.h"
#include "platform/termination_signals.h"

using namespace vorrald;

namespace {

// How long the end of the process waits for a profile write under way.
constexpr int pendingSaveLimitMs = 5000;

// A profile write still in its one-second delay when the window closes is finished, not lost.
void finishPendingSave(AppRoot& root) {
    if (!root.playerSaveHolder().isSaving()) return;
    QEventLoop loop;
    QObject::connect(root.playerSave(), &PlayerSaveBridge::changed, &loop, [&] {
        if (!root.playerSaveHolder().isSaving()) loop.quit();
    });
    QTimer::singleShot(pendingSaveLimitMs, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

int main(int argc, char* argv[]) {
    if (const std::optional<int> code = answerCommandLine(argc, argv)) return *code;
    QGuiApplication app(argc, argv);
    prepareApplication();
    // A logout or a shutdown ends the game as closing its window does, pending save included; a
    // second signal does not cut that save short.
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, &app, &QCoreApplication::quit,
                     Qt::SingleShotConnection);

    QtLogger logger;
    // One copy of the game per profile: a second would write the same files. A lock left by a
    // copy that was killed names a process that is gone, and is taken over.
    QLockFile oneCopy(QDir(applicationSupportDirectory()).filePath(QStringLiteral("vorrald.lock")));
    oneCopy.setStaleLockTime(0);
    QDir().mkpath(applicationSupportDirectory());
    if (!oneCopy.tryLock(100)) {
        logger.log(LogLevel::error, "Vorrald is already running with this profile: this copy quits", "main");
        std::fputs("Vorrald is already running with this profile.\n", stderr);
        return 1;
    }
    QtScheduler scheduler;
    SoundModulePlayers players(logger, SoundModulePlayers::gameFolders());
    AudioService audio(players, logger);
    AppRoot root(audio, scheduler, logger, AppSetup{platformFormFactor(), applicationSupportDirectory(), true});
    QQmlApplicationEngine engine;

    startDetached(startGame(audio, root, engine), logger, "main");
    const int code = app.exec();
    finishPendingSave(root);

    // The sounds stop before the players and the root view go away.
    startDetached(audio.dispose(), logger, "AudioService");
    return code;
}
