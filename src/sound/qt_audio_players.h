#pragma once

#include <QElapsedTimer>
#include <memory>

#include "audio/audio_player.h"

namespace vorrald {

// Audio players on QtMultimedia: QSoundEffect for the short effects (low latency), QMediaPlayer for
// the music. "asset:///assets/audio/x" reads the asset from the application's resources.
class QtAudioPlayerFactory final : public AudioPlayerFactory {
public:
    QtAudioPlayerFactory();
    std::unique_ptr<AudioPlayer> createPlayer() override;

private:
    // The players' first loads together wait at most a few seconds from here.
    std::shared_ptr<QElapsedTimer> sinceStart_;
};

// Whether the system has an audio output at all. Without one QtMultimedia only produces errors,
// so the application then plays silently.
bool hasAudioOutput();

}  // namespace vorrald
