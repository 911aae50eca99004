// The start of the game: bind Qt, prepare the window, the audio and the shared holders, then show
// the root view.
#include <QEventLoop>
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
#include "platform/one_copy.h"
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
    OneCopy oneCopy(applicationSupportDirectory());
    switch (oneCopy.claim()) {
        case ProfileClaim::taken: break;
        case ProfileClaim::handedOver:
            logger.log(LogLevel::info, "Vorrald is already running with this profile: it came to the front", "main");
            return 0;
        case ProfileClaim::heldSilently:
        case ProfileClaim::folderUnusable: {
            // Started from the applications menu, nobody reads the standard error: a window says it too.
            const QString message = oneCopy.message();
            logger.log(LogLevel::error, message.toStdString() + " This copy quits.", "main");
            std::fprintf(stderr, "%s\n", qPrintable(message));
            const StartMessage shown(message, logger);
            if (shown.window()) app.exec();
            return 1;
        }
    }
    QtScheduler scheduler;
    SoundModulePlayers players(logger, SoundModulePlayers::gameFolders());
    AudioService audio(players, logger);
    AppRoot root(audio, scheduler, logger, AppSetup{platformFormFactor(), applicationSupportDirectory(), true});
    QQmlApplicationEngine engine;

    // Later starts are answered once the first frame is out: opening the socket never delays it.
    startDetached(startGame(audio, root, engine, [&] { oneCopy.answerLaterStarts(root.desktopWindow(), logger); }),
                  logger, "main");
    const int code = app.exec();
    finishPendingSave(root);

    // The sounds stop before the players and the root view go away.
    startDetached(audio.dispose(), logger, "AudioService");
    return code;
}
