#pragma once

#include <QStringList>
#include <memory>

#include "audio/audio_player.h"
#include "util/logger.h"

namespace vorrald {

// The game's players, from the sound module (Qt Multimedia and the sound server's libraries),
// which is loaded when a player is first loaded or played rather than when it is made: the audio
// service makes its players with the process, and the module would otherwise delay the first frame.
// Without the module, or without an audio output, the players are silent and the game says so once.
class SoundModulePlayers final : public AudioPlayerFactory {
public:
    // `folders`: where to look for the module, in order.
    SoundModulePlayers(Logger& logger, QStringList folders);

    std::unique_ptr<AudioPlayer> createPlayer() override;

    // The players the module makes (silent ones without it); loads it on the first call.
    AudioPlayerFactory& loaded();

    // Beside the game's binary, then where the game's package installs it.
    static QStringList gameFolders();

private:
    Logger& logger_;
    QStringList folders_;
    std::unique_ptr<AudioPlayerFactory> module_;
    SilentAudioPlayerFactory silent_;
    bool tried_ = false;
};

}  // namespace vorrald
