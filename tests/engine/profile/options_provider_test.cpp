/*
 * Checks how a change of options reaches the window, the audio players, the listeners and the
 * stored options. Each update runs as a detached task on a virtual scheduler, which is run until
 * idle before anything is checked, so no real time passes. The window double records its calls as
 * text, and the tests compare whole lists, so a missing, extra or misplaced call fails. A window
 * that fails, reports no height or is absent must not keep the options from taking effect.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "async/detached.h"
#include "async/virtual_scheduler.h"
#include "audio/audio_service.h"
#include "profile/options_provider.h"
#include "profile/profile_fakes.h"
#include "support/recording_logger.h"

namespace vorrald {
namespace {

using Calls = std::vector<std::string>;
using testing::RecordingDesktopWindow;
using testing::RecordingLogger;
using testing::VolumePlayerFactory;

Options windowed(std::optional<double> aspectRatio) {
    Options options;
    options.windowMode = WindowMode::windowed;
    options.aspectRatio = aspectRatio;
    return options;
}

class OptionsProviderTest : public ::testing::Test {
protected:
    // The order of these members matters: the audio service, the window and the provider are built
    // from the ones above them.
    VirtualScheduler scheduler;
    RecordingLogger logger;
    VolumePlayerFactory players;
    AudioService audio{players, logger};
    RecordingDesktopWindow window{scheduler};
    OptionsProvider provider{audio, &window, logger};

    // Applies the options to the end; returns the window calls it made.
    Calls update(Options options) {
        // Drops the calls of earlier updates, so the returned list belongs to this one alone.
        window.calls.clear();
        startDetached(provider.updateOptions(std::move(options)), logger, "Test");
        scheduler.runUntilIdle();
        return window.calls;
    }
};

TEST_F(OptionsProviderTest, WindowStepsFollowTheModeAndTheRatioChange) {
    // The window is 1080 high with a title bar of 40: the area below the bar gets the ratio.
    const Calls fullScreen{"size", "titleBarHeight", "setFullScreen(true)"};
    // Both numbers go through std::to_string, so they are compared to six decimals. For 16:9 the
    // 1040 below the bar give a width of 1848.888889, and the ratio set on the whole window is
    // that width over 1080, about 1.711934 rather than 1.777778.
    const auto sized = [](double width, double ratio) {
        return Calls{"size", "titleBarHeight", "setFullScreen(false)",
                     "setSize(" + std::to_string(width) + "x1080.000000)",
                     "setAspectRatio(" + std::to_string(ratio) + ")"};
    };
    const auto unmaximizedAndSized = [&](double width, double ratio) {
        Calls calls = sized(width, ratio);
        // Index 3 lies just after setFullScreen(false) and before setSize, so the window is
        // un-maximised before it gets its new size.
        calls.insert(calls.begin() + 3, "unmaximize");
        return calls;
    };
    // `before` holds the updates made first, because un-maximising depends on the ratio already
    // stored, not only on the new one. In the last row the stored 1.6 gives way to no ratio, which
    // counts as a change.
    const struct {
        const char* name;
        std::vector<Options> before;
        Options options;
        Calls expected;
    } cases[] = {
        {"defaults go full screen", {}, Options{}, fullScreen},
        {"windowed with no ratio keeps 16:9 below the title bar",
         {},
         windowed(std::nullopt),
         sized(1040 * 16.0 / 9.0, 1040 * 16.0 / 9.0 / 1080)},
        {"a new ratio un-maximises first",
         {windowed(16.0 / 9.0)},
         windowed(4.0 / 3.0),
         unmaximizedAndSized(1040 * 4.0 / 3.0, 1040 * 4.0 / 3.0 / 1080)},
        {"the same ratio again does not",
         {windowed(4.0 / 3.0)},
         windowed(4.0 / 3.0),
         sized(1040 * 4.0 / 3.0, 1040 * 4.0 / 3.0 / 1080)},
        {"from full screen with a ratio to windowed without one",
         {[] {
             Options o;
             o.aspectRatio = 1.6;
             return o;
         }()},
         windowed(std::nullopt),
         unmaximizedAndSized(1040 * 16.0 / 9.0, 1040 * 16.0 / 9.0 / 1080)},
    };
    for (const auto& c : cases) {
        // A new provider starts from the default options, so no ratio leaks from one case into the
        // next, although the window is shared.
        OptionsProvider fresh{audio, &window, logger};
        for (const Options& earlier : c.before) {
            startDetached(fresh.updateOptions(earlier), logger, "Test");
            scheduler.runUntilIdle();
        }
        window.calls.clear();
        startDetached(fresh.updateOptions(c.options), logger, "Test");
        scheduler.runUntilIdle();
        EXPECT_EQ(window.calls, c.expected) << c.name;
        EXPECT_EQ(fresh.options(), c.options) << c.name;
    }
}

TEST_F(OptionsProviderTest, VolumesAreTheMasterTimesEachVolume) {
    // Music has a further factor of 0.25: with master 0.5 and music 0.8 its player gets 0.5 * 0.8
    // * 0.25 = 0.1, while effects at 0.6 get 0.3.
    const struct {
        double master, effects, music;
        double effectsPlayer, musicPlayer;
    } cases[] = {
        {1.0, 0.75, 0.75, 0.75, 0.75 * 0.25},
        {0.5, 0.6, 0.8, 0.3, 0.5 * 0.8 * 0.25},
        {0.0, 1.0, 1.0, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        Options options;
        options.masterVolume = c.master;
        options.effectsVolume = c.effects;
        options.musicVolume = c.music;
        update(options);
        // Stops before the last player, as the music volume is checked on its own below. Writing i
        // + 1 < size() also copes with an empty list, where size() - 1 would wrap round.
        for (std::size_t i = 0; i + 1 < players.players.size(); ++i)
            EXPECT_DOUBLE_EQ(players.players[i]->volume, c.effectsPlayer);
        EXPECT_DOUBLE_EQ(players.musicVolume(), c.musicPlayer);
    }
}

TEST_F(OptionsProviderTest, NotifiesOnceAfterTheWindowAndStoresTheNewOptions) {
    std::vector<std::size_t> callsAtNotification;
    // Records how many window calls had been made when the listener ran. A single entry equal to
    // the final count shows both that it ran once and that no window call came after it.
    provider.addListener([&] { callsAtNotification.push_back(window.calls.size()); });
    Options options = windowed(4.0 / 3.0);
    options.uiScaling = 1.2;
    const Calls calls = update(options);
    EXPECT_EQ(callsAtNotification, std::vector<std::size_t>{calls.size()});
    EXPECT_EQ(provider.options(), options);

    Options copy = provider.options();
    copy.uiScaling = 0.8;
    EXPECT_NE(copy, provider.options()) << "the getter gives a copy";
    EXPECT_EQ(provider.options().uiScaling, 1.2);
}

TEST(OptionsProvider, WithoutADesktopWindowOnlyTheVolumesAndTheOptionsChange) {
    VirtualScheduler scheduler;
    RecordingLogger logger;
    VolumePlayerFactory players;
    AudioService audio{players, logger};
    // The fixture always passes a window, so this test builds its own provider with a null one.
    OptionsProvider provider{audio, nullptr, logger};
    int notifications = 0;
    provider.addListener([&] { ++notifications; });
    startDetached(provider.updateOptions(windowed(1.6)), logger, "Test");
    scheduler.runUntilIdle();
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(provider.options(), windowed(1.6));
    EXPECT_DOUBLE_EQ(players.effectsVolume(), 0.75);
}

TEST_F(OptionsProviderTest, AWindowThatFailsOrHasNoHeightStillLetsTheOptionsTakeEffect) {
    window.failing = "setFullScreen";
    Options quiet = windowed(std::nullopt);
    quiet.masterVolume = 0.0;
    // The failing call is recorded, and nothing follows it: the sizing steps are skipped, yet the
    // volumes and the stored options still change.
    EXPECT_EQ(update(quiet), (Calls{"size", "titleBarHeight", "setFullScreen(false)"}));
    EXPECT_EQ(provider.options(), quiet);
    EXPECT_EQ(players.effectsVolume(), 0.0);
    EXPECT_EQ(logger.messages(LogLevel::warning).size(), 1u);

    // A minimised window may report no height: it is not sized to nothing.
    window.failing.clear();
    window.current = {0, 0};
    // The ratio went from none to 4:3, so un-maximising still happens; only setSize and
    // setAspectRatio are left out.
    EXPECT_EQ(update(windowed(4.0 / 3.0)), (Calls{"size", "titleBarHeight", "setFullScreen(false)", "unmaximize"}));
    EXPECT_EQ(provider.options(), windowed(4.0 / 3.0));
}

}  // namespace
}  // namespace vorrald
