/*
 * Keeps one player per sound file in `tracks_` and drives them all through the same few steps. The
 * constructor creates the players and gives them their sources, `initialize` loads them one after
 * another and then starts the music, and each play method goes through `playFile` to a detached
 * `restart`. Failures of single players end up in the log, so one bad file does not stop the rest.
 * Volumes are stored as they were set, and muting only changes what is sent to the players.
 */
#include "audio/audio_service.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "async/detached.h"

namespace vorrald {

namespace {

constexpr std::string_view logSource = "AudioService";

}  // namespace

std::string AudioService::assetUri(std::string_view fileName) {
    return "asset:///assets/audio/" + std::string(fileName);
}

AudioService::AudioService(AudioPlayerFactory& factory, Logger& logger) : logger_(logger) {
    tracks_.reserve(effectFiles.size() + 1);
    for (std::string_view fileName : effectFiles) tracks_.push_back({fileName, factory.createPlayer()});
    // The music has to be pushed last, because `musicPlayer()` takes the last track.
    tracks_.push_back({musicFile, factory.createPlayer()});
    for (Track& track : tracks_) track.player->setSource(assetUri(track.fileName), true);
    musicPlayer().setLoopForever();
}

Task<void> AudioService::eachPlayer(Task<void> (AudioPlayer::*step)(), std::string_view doing) {
    for (Track& track : tracks_) {
        std::string failure;
        try {
            // Each step is awaited before the next player gets its turn. The call goes through a
            // pointer to a virtual method, so the platform's own override runs.
            co_await (track.player.get()->*step)();
        } catch (const std::exception& e) {
            failure = e.what();
        } catch (...) {
            failure = "unknown error";
        }
        if (!failure.empty())
            logger_.log(LogLevel::warning,
                        "could not " + std::string(doing) + " " + std::string(track.fileName) + ": " + failure,
                        logSource);
    }
}

Task<void> AudioService::initialize() {
    co_await eachPlayer(&AudioPlayer::load, "load");
    // Starts only after every load was tried, and is not awaited, so `initialize` can complete
    // before the music is heard.
    playMusic();
}

void AudioService::playClick() { playFile("click_08.wav"); }
void AudioService::playClickAlt() { playFile("click_02.wav"); }
void AudioService::playSwoosh() { playFile("swoosh_03.wav"); }
void AudioService::playTap() { playFile("tap_01.wav"); }
void AudioService::playTrumpet() { playFile("trumpet_03.wav"); }
void AudioService::playPop() { playFile("pop_01.wav"); }
void AudioService::playMetal() { playFile("metal_01.wav"); }
void AudioService::playHit() { playFile("hit_01.wav"); }
void AudioService::playCoins() { playFile("coins_01.wav"); }
void AudioService::playMusic() { playFile(musicFile); }

void AudioService::setEffectsVolume(double volume) {
    effectsVolume_ = volume;
    for (Track& track : tracks_)
        if (track.fileName != musicFile) track.player->setVolume(muted_ ? 0.0 : volume);
}

void AudioService::setMusicVolume(double volume) {
    musicVolume_ = volume;
    // A volume of 0.8 reaches the player as 0.8 * 0.25 = 0.2, while `musicVolume_` keeps 0.8, so
    // setting the stored value again does not shrink it twice.
    musicPlayer().setVolume(muted_ ? 0.0 : volume * musicVolumeFactor);
}

void AudioService::setMuted(bool muted) {
    if (muted == muted_) return;
    // Must change before the two calls below, which read it to choose between 0 and the stored
    // volume.
    muted_ = muted;
    setEffectsVolume(effectsVolume_);
    setMusicVolume(musicVolume_);
}

Task<void> AudioService::dispose() {
    // Set before the first release is awaited, so a play request that arrives in between is
    // already refused.
    disposed_ = true;
    co_await eachPlayer(&AudioPlayer::dispose, "release");
}

AudioPlayer& AudioService::playerOf(std::string_view fileName) {
    auto found = std::find_if(tracks_.begin(), tracks_.end(), [&](const Track& t) { return t.fileName == fileName; });
    // The play methods name only files listed in `effectFiles` or `musicFile`; a new one with an
    // unlisted name would throw here, in the caller, before anything is detached.
    if (found == tracks_.end()) throw std::logic_error("No audio player for " + std::string(fileName));
    return *found->player;
}

void AudioService::playFile(std::string_view fileName) {
    if (disposed_) return;
    startDetached(restart(playerOf(fileName)), logger_, std::string(logSource));
}

// A file never plays over itself: a request for a file that is playing starts it again.
Task<void> AudioService::restart(AudioPlayer& player) {
    const AudioProcessingState state = player.state();
    if (state == AudioProcessingState::ready && player.isPlaying()) {
        // Already sounding, so going back to the start is enough and playback carries on from
        // there.
        co_await player.seekToStart();
    } else if (state == AudioProcessingState::loading) {
        // A loading player starts by itself once its loading ends; stopping and loading again
        // would only delay it.
        co_await player.play();
    } else {
        // Covers idle, buffering, completed, and ready but not playing. The player is stopped and
        // rewound before it loads, so `play` begins at the start of the file.
        co_await player.stop();
        co_await player.seekToStart();
        co_await player.load();
        co_await player.play();
    }
}

}  // namespace vorrald
