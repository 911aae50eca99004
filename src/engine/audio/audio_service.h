#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "async/task.h"
#include "audio/audio_player.h"
#include "util/logger.h"

namespace vorrald {

// The game's sound effects and its music track, one player per file for the whole run, all loaded
// at start-up so that a sound starts without delay. The application root creates the one service
// (with the platform's player factory) and hands it by reference to whatever plays sounds; the
// simulator gives it a SilentAudioPlayerFactory. It must outlive the sounds it has started:
// call `dispose` first.
class AudioService {
public:
    static constexpr std::array<std::string_view, 21> effectFiles{
        "tap_01.wav",     "click_01.wav",   "click_02.wav",  "click_03.wav",  "click_04.wav",  "click_05.wav",
        "click_06.wav",   "click_07.wav",   "click_08.wav",  "coins_01.wav",  "hit_01.wav",    "hover_01.wav",
        "hover_02.wav",   "metal_01.wav",   "pop_01.wav",    "swoosh_01.wav", "swoosh_02.wav", "swoosh_03.wav",
        "trumpet_01.wav", "trumpet_02.wav", "trumpet_03.wav"};
    static constexpr std::string_view musicFile = "Merrow-prelude-in-c-major-piano.mp3";
    // The music player's volume is this share of the music volume it is given.
    static constexpr double musicVolumeFactor = 0.25;

    // "asset:///assets/audio/" followed by the file name.
    static std::string assetUri(std::string_view fileName);

    // Creates a player for every file, the effects first and the music last, and sets its source;
    // the music loops forever.
    AudioService(AudioPlayerFactory& factory, Logger& logger);
    AudioService(const AudioService&) = delete;
    AudioService& operator=(const AudioService&) = delete;

    // Loads every player in order, each after the previous, then starts the music. A file that
    // fails to load is logged and stays silent: the game starts without it.
    Task<void> initialize();

    // Each starts its sound and returns at once; a second request for a file that is still playing
    // restarts it instead of playing a second copy. A failure is logged, never thrown.
    void playClick();
    void playClickAlt();
    void playSwoosh();
    void playTap();
    void playTrumpet();
    void playPop();
    void playMetal();
    void playHit();
    void playCoins();
    void playMusic();

    // The effects volume, already multiplied by the master volume.
    void setEffectsVolume(double volume);
    // The music volume, already multiplied by the master volume; the player gets a quarter of it.
    void setMusicVolume(double volume);
    // Silences every player, or gives them back the volumes last set, without forgetting them.
    void setMuted(bool muted);

    // Releases every player in order, each after the previous; later play requests do nothing.
    Task<void> dispose();

private:
    struct Track {
        std::string_view fileName;
        std::unique_ptr<AudioPlayer> player;
    };

    void playFile(std::string_view fileName);
    Task<void> restart(AudioPlayer& player);
    // Takes `step` on every player in turn; one that fails is logged ("could not `doing` ...") and
    // the others go on.
    Task<void> eachPlayer(Task<void> (AudioPlayer::*step)(), std::string_view doing);
    AudioPlayer& playerOf(std::string_view fileName);
    AudioPlayer& musicPlayer() { return *tracks_.back().player; }

    Logger& logger_;
    double effectsVolume_ = 1.0;
    double musicVolume_ = 1.0;
    bool muted_ = false;
    // The effect files in their order, then the music.
    std::vector<Track> tracks_;
    bool disposed_ = false;
};

}  // namespace vorrald
