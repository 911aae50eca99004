/*
 * Supplies an audio player that makes no sound: its tasks finish without suspending, and it
 * remembers only its processing state and whether it is playing.
 */
#include "audio/audio_player.h"

namespace vorrald {

namespace {

// Keeps just enough state for the service's restart rule to take its cheapest path.
class SilentAudioPlayer final : public AudioPlayer {
public:
    void setSource(const std::string&, bool) override {}
    void setLoopForever() override {}
    void setVolume(double) override {}
    AudioProcessingState state() const override { return state_; }
    bool isPlaying() const override { return playing_; }

    Task<void> load() override {
        // Tasks are lazy, so the state changes when the task is awaited, not when it is made.
        state_ = AudioProcessingState::ready;
        co_return;
    }
    Task<void> play() override {
        playing_ = true;
        co_return;
    }
    Task<void> stop() override {
        // The processing state is kept, so a loaded player stays ready after a stop; only disposal
        // returns it to idle.
        playing_ = false;
        co_return;
    }
    Task<void> seekToStart() override { co_return; }
    Task<void> dispose() override {
        playing_ = false;
        state_ = AudioProcessingState::idle;
        co_return;
    }

private:
    AudioProcessingState state_ = AudioProcessingState::idle;
    bool playing_ = false;
};

}  // namespace

std::unique_ptr<AudioPlayer> SilentAudioPlayerFactory::createPlayer() { return std::make_unique<SilentAudioPlayer>(); }

}  // namespace vorrald
