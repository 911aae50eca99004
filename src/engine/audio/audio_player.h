#pragma once

#include <memory>
#include <string>

#include "async/task.h"

namespace vorrald {

// Where a player is in reaching its source.
enum class AudioProcessingState { idle, loading, buffering, ready, completed };

// One sound file, played by the platform (the application's audio backend; tests use fakes). The
// platform works off the game's thread and reports back asynchronously, so the steps that take time
// are tasks; a task fails when its step fails (for example a missing asset on `load`).
class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;

    // Sets the asset to play; with `preload` the player may start loading at once.
    virtual void setSource(const std::string& uri, bool preload) = 0;
    // Plays the source again from its start whenever it ends.
    virtual void setLoopForever() = 0;
    // 0 is silent, 1 the file's own level.
    virtual void setVolume(double volume) = 0;

    virtual AudioProcessingState state() const = 0;
    virtual bool isPlaying() const = 0;

    // Completes when the source is ready to play.
    virtual Task<void> load() = 0;
    // Completes once playback has started (a loading player starts when its loading ends).
    virtual Task<void> play() = 0;
    virtual Task<void> stop() = 0;
    virtual Task<void> seekToStart() = 0;
    // Releases the platform's resources; the player is not used afterwards.
    virtual Task<void> dispose() = 0;
};

class AudioPlayerFactory {
public:
    virtual ~AudioPlayerFactory() = default;
    virtual std::unique_ptr<AudioPlayer> createPlayer() = 0;
};

// Players that play nothing and complete every step at once, for the simulator and for tools
// that run rounds without sound.
class SilentAudioPlayerFactory final : public AudioPlayerFactory {
public:
    std::unique_ptr<AudioPlayer> createPlayer() override;
};

}  // namespace vorrald
