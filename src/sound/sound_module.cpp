// The sound module's entry: the game resolves it by name after loading the module.
#include <QtGlobal>

#include "qt_audio_players.h"

// The players on Qt Multimedia, or none when the system has no audio output; the caller owns them.
extern "C" Q_DECL_EXPORT vorrald::AudioPlayerFactory* vorraldCreateAudioPlayers() {
    if (!vorrald::hasAudioOutput()) return nullptr;
    return new vorrald::QtAudioPlayerFactory();
}
