/*
 * Checks how start-up work is launched and when its end is announced. Fake holders sleep on a
 * virtual clock and write their steps with the time into a journal, to which the fixture's
 * listener adds the notification. One comparison of the journal thus covers order, overlap and
 * timing without real waiting.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "async/detached.h"
#include "async/virtual_scheduler.h"
#include "audio/audio_service.h"
#include "profile/player_save_provider.h"
#include "startup/startup_provider.h"
#include "support/recording_logger.h"
#include "support/temp_directory.h"

namespace vorrald {
namespace {

using namespace std::chrono_literals;
using testing::RecordingLogger;

// Start-up work that takes a while and may fail; it writes what it does into a shared journal.
class TimedInit final : public InitProvider {
public:
    TimedInit(Scheduler& scheduler, std::vector<std::string>& journal, std::string name, Duration takes,
              bool fails = false)
        : scheduler_(scheduler), journal_(journal), name_(std::move(name)), takes_(takes), fails_(fails) {}

    Task<void> initialize() override {
        // Comes before the sleep because the tests expect isInitialized() to be true while the
        // work is still under way.
        co_await InitProvider::initialize();
        journal_.push_back(name_ + " starts at " + std::to_string(scheduler_.now().count()));
        co_await scheduler_.sleep(takes_);
        // Thrown after the sleep, so a failing holder leaves a start entry in the journal but no
        // end entry.
        if (fails_) throw std::runtime_error(name_ + " found the disk on fire");
        journal_.push_back(name_ + " ends at " + std::to_string(scheduler_.now().count()));
    }

private:
    Scheduler& scheduler_;
    std::vector<std::string>& journal_;
    std::string name_;
    Duration takes_;
    bool fails_;
};

// The logger is declared before `startup` because members are built in declaration order and
// `startup` is given the logger.
class StartupProviderTest : public ::testing::Test {
protected:
    VirtualScheduler scheduler;
    RecordingLogger logger;
    std::vector<std::string> journal;
    StartupProvider startup{logger};

    StartupProviderTest() {
        startup.addListener([this] {
            // Demands exactly one debug message, so the suffix in the journal proves that the log
            // entry was written once and before the notification.
            const bool logged = logger.messages(LogLevel::debug) == std::vector<std::string>{"initialize"};
            journal.push_back("notified at " + std::to_string(scheduler.now().count()) +
                              (logged ? " after the log" : ""));
        });
    }
};

// The two sleeps overlap: with 30 ms and 10 ms the notification comes at 30, the longer of the
// two, where running them one after the other would give 40.
TEST_F(StartupProviderTest, StartsEveryHolderInOrderWithoutWaitingAndNotifiesOnceAllAreDone) {
    TimedInit slow{scheduler, journal, "slow", 30ms}, quick{scheduler, journal, "quick", 10ms};
    startup.update({&slow, &quick});
    startDetached(startup.initialize(), logger, "Test");
    EXPECT_TRUE(startup.isInitialized()) << "set first, before the work is done";
    EXPECT_TRUE(slow.isInitialized());
    EXPECT_TRUE(quick.isInitialized());
    scheduler.runUntilIdle();
    EXPECT_EQ(journal, (std::vector<std::string>{"slow starts at 0", "quick starts at 0", "quick ends at 10",
                                                 "slow ends at 30", "notified at 30 after the log"}));
    EXPECT_EQ(logger.records.back().source, "StartupProvider");
}

// The failure at 10 neither stops the other holder nor brings the notification forward; it still
// waits until 20.
TEST_F(StartupProviderTest, AFailingHolderIsLoggedAndStartUpStillEnds) {
    TimedInit failing{scheduler, journal, "failing", 10ms, true}, other{scheduler, journal, "other", 20ms};
    startup.update({&failing, &other});
    startDetached(startup.initialize(), logger, "Test");
    scheduler.runUntilIdle();
    EXPECT_EQ(journal, (std::vector<std::string>{"failing starts at 0", "other starts at 0", "other ends at 20",
                                                 "notified at 20 after the log"}));
    ASSERT_EQ(logger.messages(LogLevel::error).size(), 1u);
    EXPECT_NE(logger.messages(LogLevel::error)[0].find("disk on fire"), std::string::npos);
}

// The scheduler is never run here, so the notification has to happen within the startDetached call
// itself.
TEST_F(StartupProviderTest, WithNothingToStartItNotifiesAtOnce) {
    startDetached(startup.initialize(), logger, "Test");
    EXPECT_EQ(journal, std::vector<std::string>{"notified at 0 after the log"});
}

TEST_F(StartupProviderTest, TheNotificationComesAfterTheProfileIsLoaded) {
    testing::TempDirectory temp;
    const std::string supportDirectory = (temp.path() / "support").string();
    testing::writeFile(supportDirectory + "\\saves\\save", writePlayerSave(PlayerSave::create("Quarvel")));
    PlayerSaveService service{supportDirectory};
    SilentAudioPlayerFactory players;
    AudioService audio{players, logger};
    OptionsProvider options{audio, nullptr, logger};
    AchievementsProvider achievements;
    StatisticsProvider statistics;
    PlayerSaveProvider profile{service, scheduler, logger, true, {options, achievements, statistics}};

    bool profileSeen = false;
    // Records the profile's presence at the moment of notification, since a check after the
    // scheduler has run would also accept a profile loaded too late. The listener refers to locals
    // that `startup` outlives, so it must not fire after this test returns.
    startup.addListener([&] { profileSeen = profile.playerSave().has_value(); });
    startup.update({&profile});
    startDetached(startup.initialize(), logger, "Test");
    scheduler.runUntilIdle();
    EXPECT_TRUE(profileSeen);
}

}  // namespace
}  // namespace vorrald
