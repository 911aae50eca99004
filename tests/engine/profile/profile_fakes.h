#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "async/scheduler.h"
#include "audio/audio_player.h"
#include "platform/desktop_window.h"

namespace vorrald::testing {

// A player whose steps complete at once; only its volume matters here.
class VolumePlayer final : public AudioPlayer {
public:
    // Stays at -1 until setVolume is called, which tells "never set" apart from a volume of 0.
    double volume = -1;

    void setSource(const std::string&, bool) override {}
    void setLoopForever() override {}
    void setVolume(double value) override { volume = value; }
    AudioProcessingState state() const override { return AudioProcessingState::ready; }
    bool isPlaying() const override { return false; }
    Task<void> load() override { co_return; }
    Task<void> play() override { co_return; }
    Task<void> stop() override { co_return; }
    Task<void> seekToStart() override { co_return; }
    Task<void> dispose() override { co_return; }
};

// The audio service creates the effect players first and the music player last.
class VolumePlayerFactory final : public AudioPlayerFactory {
public:
    // Borrowed pointers: createPlayer hands ownership to its caller, so an entry may be read only
    // while that owner keeps the player alive.
    std::vector<VolumePlayer*> players;

    std::unique_ptr<AudioPlayer> createPlayer() override {
        auto player = std::make_unique<VolumePlayer>();
        players.push_back(player.get());
        return player;
    }
    // Needs at least one created player, since front() on an empty vector is undefined. With a
    // single player, both volumes read the same object.
    double effectsVolume() const { return players.front()->volume; }
    double musicVolume() const { return players.back()->volume; }
};

// Records every call in order; each answer takes a moment, as the real window manager does.
class RecordingDesktopWindow final : public DesktopWindow {
public:
    explicit RecordingDesktopWindow(Scheduler& scheduler) : scheduler_(scheduler) {}

    // The setters below do not touch this value, so size() keeps answering what the test stored
    // here.
    WindowSize current{1920, 1080};
    double titleBar = 40;
    // A call whose name is this one fails.
    std::string failing;
    std::vector<std::string> calls;

    Task<WindowSize> size() override {
        co_await step("size");
        co_return current;
    }
    Task<double> titleBarHeight() override {
        co_await step("titleBarHeight");
        co_return titleBar;
    }
    Task<void> setFullScreen(bool fullScreen) override {
        co_await step(fullScreen ? "setFullScreen(true)" : "setFullScreen(false)");
    }
    Task<void> unmaximize() override { co_await step("unmaximize"); }
    Task<void> setSize(WindowSize size) override {
        co_await step("setSize(" + std::to_string(size.width) + "x" + std::to_string(size.height) + ")");
    }
    // std::to_string prints six decimals, so a ratio of 16.0 / 9 is recorded as
    // "setAspectRatio(1.777778)".
    Task<void> setAspectRatio(double ratio) override { co_await step("setAspectRatio(" + std::to_string(ratio) + ")"); }
    Task<void> activate() override { co_await step("activate"); }

private:
    Task<void> step(std::string call) {
        // The match is by prefix: "setFullScreen" fails both the true and the false call, while
        // "size" leaves setSize alone. An empty string is a prefix of everything, hence the second
        // test. This must be worked out before the next line moves the text away.
        const bool fails = call.starts_with(failing) && !failing.empty();
        calls.push_back(std::move(call));
        co_await scheduler_.sleep(Duration{1});
        // Thrown after the call was recorded and the wait is over, so a failed call still appears
        // in calls.
        if (fails) throw std::runtime_error("window manager unavailable");
    }

    Scheduler& scheduler_;
};

}  // namespace vorrald::testing
