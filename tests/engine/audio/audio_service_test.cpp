/*
 * Drives AudioService with fake players that note each request and spend virtual time on it. The
 * factory hands the players to the service and keeps pointers to them, so a test can set a
 * player's state, call the service, run the scheduler and compare the recorded steps. The service
 * creates its players when it is constructed and loads them in initialize, so tests of playback
 * run initialize first, while those of volume do not need it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "async/detached.h"
#include "async/virtual_scheduler.h"
#include "audio/audio_service.h"
#include "support/recording_logger.h"

namespace vorrald {
namespace {

using namespace std::chrono_literals;
using testing::RecordingLogger;
using Calls = std::vector<std::string>;

// A player that records what it is asked and takes virtual time for each step, as the platform
// takes real time; a broken one fails to load.
class RecordingAudioPlayer final : public AudioPlayer {
public:
    explicit RecordingAudioPlayer(Scheduler& scheduler) : scheduler_(scheduler) {}

    std::string uri;
    bool preload = false;
    bool loops = false;
    double volume = 1.0;
    bool broken = false;
    // Tests also write this and playing directly, to put a player into a given state before a
    // request.
    AudioProcessingState processing = AudioProcessingState::idle;
    bool playing = false;
    Calls calls;
    // Not emptied along with calls, so the first entry stays the time of the first load.
    std::vector<Duration> loadStarts;

    void setSource(const std::string& source, bool preloaded) override {
        uri = source;
        preload = preloaded;
    }
    void setLoopForever() override { loops = true; }
    void setVolume(double value) override { volume = value; }
    AudioProcessingState state() const override { return processing; }
    bool isPlaying() const override { return playing; }

    Task<void> load() override {
        calls.push_back("load");
        loadStarts.push_back(scheduler_.now());
        processing = AudioProcessingState::loading;
        co_await scheduler_.sleep(10ms);
        if (broken) {
            // The failure comes after the same 10 ms as a success and leaves the player idle, so a
            // later request goes through the full restart and tries to load again.
            processing = AudioProcessingState::idle;
            throw std::runtime_error("no such asset");
        }
        processing = AudioProcessingState::ready;
    }
    Task<void> play() override {
        calls.push_back("play");
        co_await scheduler_.sleep(1ms);
        // Playing begins when the step ends, whereas stop clears the flag at once, before its
        // wait.
        playing = true;
    }
    Task<void> stop() override {
        calls.push_back("stop");
        playing = false;
        co_await scheduler_.sleep(1ms);
    }
    Task<void> seekToStart() override {
        // Seeking touches neither playing nor processing, so a sound that plays goes on playing
        // from its start.
        calls.push_back("seek");
        co_await scheduler_.sleep(1ms);
    }
    Task<void> dispose() override {
        calls.push_back("dispose");
        co_await scheduler_.sleep(1ms);
    }

private:
    Scheduler& scheduler_;
};

class RecordingPlayerFactory final : public AudioPlayerFactory {
public:
    explicit RecordingPlayerFactory(Scheduler& scheduler) : scheduler_(scheduler) {}
    // Borrowed pointers: the service owns the players, and the tests read them even after dispose,
    // so it has to keep the objects until it is destroyed itself.
    std::vector<RecordingAudioPlayer*> players;

    std::unique_ptr<AudioPlayer> createPlayer() override {
        auto player = std::make_unique<RecordingAudioPlayer>(scheduler_);
        // The pointer is noted before the unique_ptr moves out to the caller.
        players.push_back(player.get());
        return player;
    }

private:
    Scheduler& scheduler_;
};

const std::string musicUri = "asset:///assets/audio/Merrow-prelude-in-c-major-piano.mp3";

class AudioServiceTest : public ::testing::Test {
protected:
    // The order of these members matters: factory refers to scheduler, and audio to factory and
    // logger, so audio must be built last and destroyed first.
    VirtualScheduler scheduler;
    RecordingLogger logger;
    RecordingPlayerFactory factory{scheduler};
    AudioService audio{factory, logger};

    RecordingAudioPlayer& player(const std::string& file) {
        // Finds a player by the address the service gave it. An unknown file throws, which fails
        // the test instead of handing back a wrong player.
        for (auto* p : factory.players)
            if (p->uri == AudioService::assetUri(file)) return *p;
        throw std::invalid_argument("no player for " + file);
    }
    RecordingAudioPlayer& music() { return player(std::string(AudioService::musicFile)); }

    // Runs initialize to its end and forgets what it asked of the players.
    void initialized() {
        bool done = false;
        startDetached(initializeAndFlag(audio, done), logger, "Test");
        scheduler.runUntilIdle();
        // A failed ASSERT returns from this helper alone, which must be void for it; the calling
        // test would go on.
        ASSERT_TRUE(done);
        for (auto* p : factory.players) p->calls.clear();
    }
    // The flag is set only if initialize returns normally, so a wait that never ends or an
    // exception leaves it false.
    static Task<void> initializeAndFlag(AudioService& service, bool& done) {
        co_await service.initialize();
        done = true;
    }
};

TEST_F(AudioServiceTest, CreatesOnePlayerPerFileWithItsAssetAndOnlyTheMusicLoops) {
    // 21 effects and the music, which comes last; other tests rely on that position.
    ASSERT_EQ(factory.players.size(), 22u);
    for (std::size_t i = 0; i < AudioService::effectFiles.size(); ++i) {
        EXPECT_EQ(factory.players[i]->uri, "asset:///assets/audio/" + std::string(AudioService::effectFiles[i]));
        EXPECT_FALSE(factory.players[i]->loops);
    }
    EXPECT_EQ(factory.players.front()->uri, "asset:///assets/audio/tap_01.wav");
    EXPECT_EQ(factory.players.back()->uri, musicUri);
    EXPECT_TRUE(factory.players.back()->loops);
    for (auto* p : factory.players) {
        EXPECT_TRUE(p->preload);
        EXPECT_TRUE(p->calls.empty()) << "nothing is loaded before initialize";
    }
}

TEST_F(AudioServiceTest, InitializeLoadsEachPlayerAfterThePreviousThenStartsTheMusic) {
    bool done = false;
    startDetached(initializeAndFlag(audio, done), logger, "Test");
    scheduler.runUntilIdle();

    ASSERT_TRUE(done);
    // A load takes 10 ms and the next begins when it ends, so player 0 starts at 0 ms and the
    // music, player 21, at 210 ms. The first entry is compared because the music loads a second
    // time when it starts.
    for (std::size_t i = 0; i < factory.players.size(); ++i)
        EXPECT_EQ(factory.players[i]->loadStarts.front(), Duration(10 * static_cast<long>(i))) << "player " << i;
    // The first load belongs to initialize. The music is then ready but not playing, so starting
    // it takes the full restart of four steps.
    EXPECT_EQ(music().calls, (Calls{"load", "stop", "seek", "load", "play"}));
    EXPECT_TRUE(music().playing);
    EXPECT_FALSE(player("hit_01.wav").playing);
    EXPECT_TRUE(logger.records.empty());
}

TEST_F(AudioServiceTest, ABrokenAssetIsLoggedAndTheRestStillLoadsAndPlays) {
    player("hit_01.wav").broken = true;
    bool done = false;
    startDetached(initializeAndFlag(audio, done), logger, "Test");
    scheduler.runUntilIdle();

    ASSERT_TRUE(done) << "the game starts without the broken sound";
    const auto warnings = logger.messages(LogLevel::warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("hit_01.wav"), std::string::npos);
    EXPECT_EQ(player("hover_01.wav").processing, AudioProcessingState::ready);
    EXPECT_TRUE(music().playing);

    // Asking for the broken sound fails quietly: logged, never thrown at the caller.
    EXPECT_NO_THROW(audio.playHit());
    // The failed load left the player idle, so this request loads again and fails again. This time
    // the record is an error, while initialize logged a warning.
    scheduler.runUntilIdle();
    EXPECT_EQ(logger.messages(LogLevel::error).size(), 1u);
}

TEST_F(AudioServiceTest, ASoundRequestedAgainWhilePlayingRestartsInsteadOfOverlapping) {
    initialized();
    auto& hit = player("hit_01.wav");
    for (int i = 0; i < 10; ++i) {
        audio.playHit();
        scheduler.runUntil(scheduler.now() + 50ms);
    }
    // The first request finds the sound ready but silent and runs all four steps: 1 + 1 + 10 + 1 =
    // 13 ms, well within the 50 ms before the next one. The nine that follow find it playing and
    // just seek, which makes 13 calls in all.
    Calls expected{"stop", "seek", "load", "play"};
    expected.insert(expected.end(), 9, "seek");
    EXPECT_EQ(hit.calls, expected);
    EXPECT_TRUE(hit.playing);
}

TEST_F(AudioServiceTest, TheRestartStepsDependOnTheProcessingState) {
    initialized();
    struct Case {
        AudioProcessingState state;
        bool playing;
        Calls steps;
    };
    const Calls full{"stop", "seek", "load", "play"};
    // A lone seek is enough only when the player is both ready and playing. While a load is under
    // way, play is requested without a second load. The other combinations take the full restart,
    // even buffering with playing set.
    const std::vector<Case> cases{
        {AudioProcessingState::ready, true, {"seek"}}, {AudioProcessingState::loading, false, {"play"}},
        {AudioProcessingState::ready, false, full},    {AudioProcessingState::idle, false, full},
        {AudioProcessingState::buffering, true, full}, {AudioProcessingState::completed, false, full},
    };
    auto& metal = player("metal_01.wav");
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // Set anew for each case, because the steps of the case before leave the fake ready and
        // playing.
        metal.processing = c.state;
        metal.playing = c.playing;
        metal.calls.clear();
        audio.playMetal();
        scheduler.runUntilIdle();
        EXPECT_EQ(metal.calls, c.steps);
    }
}

TEST_F(AudioServiceTest, EachPlayOperationPlaysItsFile) {
    initialized();
    struct Case {
        void (AudioService::*play)();
        const char* file;
    };
    const std::vector<Case> cases{
        {&AudioService::playClick, "click_08.wav"},     {&AudioService::playClickAlt, "click_02.wav"},
        {&AudioService::playSwoosh, "swoosh_03.wav"},   {&AudioService::playTap, "tap_01.wav"},
        {&AudioService::playTrumpet, "trumpet_03.wav"}, {&AudioService::playPop, "pop_01.wav"},
        {&AudioService::playMetal, "metal_01.wav"},     {&AudioService::playHit, "hit_01.wav"},
        {&AudioService::playCoins, "coins_01.wav"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        (audio.*c.play)();
        scheduler.runUntilIdle();
        EXPECT_TRUE(player(c.file).playing);
    }
    int playing = 0;
    for (auto* p : factory.players) playing += p->playing ? 1 : 0;
    // A fake player does not end by itself, so the effects started earlier still play here, next
    // to the music that initialize started.
    EXPECT_EQ(playing, 10) << "different files play together: nine effects and the music";
}

TEST_F(AudioServiceTest, VolumesReachEffectsAndMusicSeparatelyWithTheMusicAtAQuarter) {
    struct Case {
        double master, effects, music;
        double effectsPlayer, musicPlayer;
    };
    // The service has no master volume: the test multiplies it in beforehand. Effects get the
    // product as it is, the music a quarter of it: 1.0 * 0.75 / 4 = 0.1875 and 0.5 * 0.2 / 4 =
    // 0.025.
    const std::vector<Case> cases{
        {1.0, 0.75, 0.75, 0.75, 0.1875},
        {0.0, 0.75, 0.75, 0.0, 0.0},
        {0.5, 1.0, 0.2, 0.5, 0.025},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.master);
        audio.setEffectsVolume(c.master * c.effects);
        audio.setMusicVolume(c.master * c.music);
        // Stops before the last player, which is the music.
        for (std::size_t i = 0; i + 1 < factory.players.size(); ++i)
            EXPECT_DOUBLE_EQ(factory.players[i]->volume, c.effectsPlayer);
        EXPECT_DOUBLE_EQ(music().volume, c.musicPlayer);
    }
    audio.setEffectsVolume(0.3);
    EXPECT_DOUBLE_EQ(music().volume, 0.025) << "the effects volume leaves the music alone";
}

TEST_F(AudioServiceTest, MutingSilencesEveryPlayerAndUnmutingGivesBackTheVolumesSetMeanwhile) {
    audio.setEffectsVolume(0.5);
    audio.setMusicVolume(0.4);
    audio.setMuted(true);
    for (const auto& player : factory.players) EXPECT_DOUBLE_EQ(player->volume, 0.0);
    audio.setEffectsVolume(0.8);
    EXPECT_DOUBLE_EQ(factory.players.front()->volume, 0.0) << "a new volume waits for the unmute";
    audio.setMuted(false);
    // The 0.8 set during the mute counts, not the 0.5 from before it; the music returns to 0.4 / 4
    // = 0.1.
    EXPECT_DOUBLE_EQ(factory.players.front()->volume, 0.8);
    EXPECT_DOUBLE_EQ(music().volume, 0.1);
}

TEST_F(AudioServiceTest, DisposeReleasesEveryPlayerAndLaterSoundsAreIgnored) {
    initialized();
    bool done = false;
    auto disposeAndFlag = [](AudioService& service, bool& flag) -> Task<void> {
        co_await service.dispose();
        flag = true;
    };
    // Initialize has already moved the clock, so the time of dispose is taken as a difference: 22
    // players at 1 ms each. Releasing them side by side would take 1 ms.
    const Duration start = scheduler.now();
    startDetached(disposeAndFlag(audio, done), logger, "Test");
    scheduler.runUntilIdle();
    ASSERT_TRUE(done);
    for (auto* p : factory.players) EXPECT_EQ(p->calls, (Calls{"dispose"}));
    EXPECT_EQ(scheduler.now() - start, 22ms) << "one release after the other";

    audio.playHit();
    scheduler.runUntilIdle();
    // The call list has not grown, so the request after dispose did not reach the player.
    EXPECT_EQ(player("hit_01.wav").calls, (Calls{"dispose"}));
}

}  // namespace
}  // namespace vorrald
