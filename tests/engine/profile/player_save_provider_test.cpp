/*
 * Runs the profile holder against real files in a temporary directory, with a fixed clock and a
 * virtual scheduler. A start loads the save file and hands its parts to the options, achievements
 * and statistics holders; a save gathers their state again and writes it by way of a ".saving"
 * file beside the profile. The tests mostly follow one order: prepare the file, make a new holder,
 * initialise it, then act. What cannot be parsed is moved aside, what cannot be read at the moment
 * stays in place and blocks writing, and no failure may stop start-up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "async/detached.h"
#include "async/virtual_scheduler.h"
#include "audio/audio_service.h"
#include "events/events.h"
#include "profile/player_save_provider.h"
#include "support/recording_logger.h"
#include "support/temp_directory.h"

#if !defined(_WIN32)
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vorrald {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using namespace std::chrono_literals;
using testing::readFile;
using testing::RecordingLogger;
using testing::TempDirectory;
using testing::writeFile;

// Ends after a comma with no closing brace, so parsing it fails.
const std::string badJson = R"({"playerName":"Quarvel",)";

// Everything the profile holder works with, around a temporary application-support directory.
class PlayerSaveProviderTest : public ::testing::Test {
protected:
    // Declared first because the support directory, and through it the service, are built from its
    // path.
    TempDirectory temp;
    std::string supportDirectory = (temp.path() / "support").string();
    // The service asks for the time through the lambda and gets this fixed moment, which is why
    // the names in setAside can be spelled out: 14:07:09 on 5 March 2024 becomes 20240305T140709Z.
    system_clock::time_point now = sys_days{2024y / March / 5} + 14h + 7min + 9s;
    PlayerSaveService service{supportDirectory, [this] { return now; }};

    VirtualScheduler scheduler;
    RecordingLogger logger;
    SilentAudioPlayerFactory players;
    AudioService audio{players, logger};
    // There is no window, so updating the options in these tests touches only the volumes and the
    // stored options.
    OptionsProvider options{audio, nullptr, logger};
    AchievementsProvider achievements;
    StatisticsProvider statistics;
    // Optional so that a test can destroy the holder and build another over the same files.
    std::optional<PlayerSaveProvider> provider;

    // Only builds the holder. Nothing is loaded until initialize(), which leaves a test time to
    // put a file in place first.
    void SetUp() override { restart(true); }

    // A new holder over the same directory, as after a restart of the game.
    PlayerSaveProvider& restart(bool saveSupported) {
        // emplace destroys the previous holder, and listeners added to it are gone, so a test adds
        // its own after restarting. The options, achievements and statistics holders are not
        // renewed and keep what they held.
        provider.emplace(service, scheduler, logger, saveSupported, ProfileHolders{options, achievements, statistics});
        return *provider;
    }

    // The suffix is appended to the text, not joined as a path. With "/" as separator, a support
    // directory /tmp/x/support gives one file named support\saves\save inside /tmp/x; on Windows
    // the same text names nested folders.
    fs::path saveFile() const { return fs::path(supportDirectory + "\\saves\\save"); }
    // The first file set aside in a given second has no suffix; later ones get "-2", "-3" and so
    // on.
    fs::path setAside(const std::string& suffix = "") const {
        return fs::path(saveFile().string() + ".unreadable-20240305T140709Z" + suffix);
    }

    // Runs the task to its end, including the delay of a save, which passes in virtual time. A
    // test that looks at the state during the delay has to start the task itself.
    void run(Task<void> task) {
        startDetached(std::move(task), logger, "Test");
        scheduler.runUntilIdle();
    }
    void initialize() { run(provider->startInitialization()); }

    // Directory iteration has no fixed order, so the paths are sorted. Comparing the result with a
    // list of just the save file shows that no temporary or set-aside file is there.
    std::vector<fs::path> filesInDirectory() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(saveFile().parent_path())) found.push_back(entry.path());
        std::sort(found.begin(), found.end());
        return found;
    }
};

TEST_F(PlayerSaveProviderTest, TheSaveFileIsTheDirectoryTextFollowedByTheLiteralSuffix) {
    EXPECT_EQ(service.saveFile(), saveFile());
#if !defined(_WIN32)
    // Where "/" separates folders, that is one file beside the directory.
    EXPECT_EQ(service.saveFile().parent_path(), temp.path());
    EXPECT_EQ(service.saveFile().filename(), "support\\saves\\save");
#endif
}

TEST_F(PlayerSaveProviderTest, NoFileOrAnEmptyOneStartsWithoutAProfileAndCreateSaveWritesANewOne) {
    // The second pass starts with the profile the first one wrote; writeFile replaces it with an
    // empty file. Both passes must end alike, so an empty file counts as no profile and not as a
    // damaged one.
    for (const bool fileExists : {false, true}) {
        if (fileExists)
            writeFile(saveFile(), "");
        else
            fs::remove(saveFile());
        restart(true);
        initialize();
        EXPECT_TRUE(provider->isInitialized());
        EXPECT_FALSE(provider->playerSave().has_value());
        EXPECT_FALSE(provider->unreadableProfile().has_value());
        ASSERT_TRUE(fs::is_regular_file(saveFile())) << "an empty file marks the location";
        EXPECT_EQ(fs::file_size(saveFile()), 0u);
        EXPECT_EQ(options.options(), Options{});
        EXPECT_EQ(achievements.achievements(), Achievements::fresh());

        std::vector<bool> savingAtNotification;
        // Saving notifies twice, at its start and at its end, and the flag must already be right
        // when the listener looks at it.
        provider->addListener([&] { savingAtNotification.push_back(provider->isSaving()); });
        run(provider->createSave("Quarvel"));
        EXPECT_EQ(savingAtNotification, (std::vector<bool>{true, false}));
        ASSERT_TRUE(provider->playerSave().has_value());
        // Read from the disk and not from the holder, so the comparison below shows that memory
        // and file agree.
        const PlayerSave written = readPlayerSave(readFile(saveFile()));
        EXPECT_EQ(written, *provider->playerSave());
        EXPECT_EQ(written.playerName, "Quarvel");
        EXPECT_EQ(written.options, Options{});
        EXPECT_EQ(written.achievements, Achievements::fresh());
        EXPECT_EQ(written.bestRoundStatistics, Statistics::raw());
        EXPECT_EQ(written.cumulativeStatistics, Statistics::raw());
        EXPECT_FALSE(provider->lastSaveError().has_value());
    }
}

TEST_F(PlayerSaveProviderTest, AStoredProfileReachesTheHoldersAndSaveWritesTheirStateAfterTheDelay) {
    // The stored values differ from the defaults in each part, so a holder that was not filled
    // would show.
    PlayerSave stored = PlayerSave::create("Quarvel", local_days{2024y / March / 1} + 9h);
    stored.options.windowMode = WindowMode::windowed;
    stored.achievements.achievements[1].progress = 1;
    stored.bestRoundStatistics.piecesKilled = 7;
    stored.bestRoundStatistics.roundsPlayed = 3;
    stored.cumulativeStatistics.piecesKilled = 30;
    writeFile(saveFile(), writePlayerSave(stored));
    initialize();
    ASSERT_EQ(provider->playerSave(), stored);
    EXPECT_EQ(options.options(), stored.options);
    EXPECT_EQ(achievements.achievements(), stored.achievements);
    EXPECT_EQ(statistics.bestRoundStatistics(), stored.bestRoundStatistics);
    EXPECT_EQ(statistics.cumulativeStatistics(), stored.cumulativeStatistics);

    // A round with 9 kills, merged into the best round, then saved.
    statistics.clearRoundStatistics();
    for (int i = 0; i < 9; ++i) statistics.incrementPiecesKilled();
    statistics.mergeIntoBestRoundStatistics();
    Options edited = options.options();
    edited.uiScaling = 1.2;
    run(options.updateOptions(edited));

    // Started without run(), which would go through the whole delay at once. After 999 ms the flag
    // is set but the file is still the old one; the rest of the time then lets the write happen.
    startDetached(provider->save(), logger, "Test");
    scheduler.runUntil(scheduler.now() + 999ms);
    EXPECT_TRUE(provider->isSaving());
    EXPECT_EQ(readPlayerSave(readFile(saveFile())), stored) << "nothing is written during the delay";
    scheduler.runUntilIdle();
    EXPECT_FALSE(provider->isSaving());

    const PlayerSave written = readPlayerSave(readFile(saveFile()));
    EXPECT_EQ(written.bestRoundStatistics.piecesKilled, 9);
    EXPECT_EQ(written.bestRoundStatistics.roundsPlayed, 3) << "the merge leaves the round totals as loaded";
    EXPECT_EQ(written.cumulativeStatistics.piecesKilled, 39);
    EXPECT_EQ(written.options.uiScaling, 1.2);
    // The creation date comes from the loaded profile and is not renewed by a save.
    EXPECT_EQ(written.createdDate, stored.createdDate);
    EXPECT_EQ(filesInDirectory(), std::vector<fs::path>{saveFile()}) << "no temporary file is left behind";
}

TEST_F(PlayerSaveProviderTest, AnUnreadableProfileIsMovedAsideAndStartUpGoesOnWithoutOne) {
    // Well-formed JSON with one wrong type: the scaling is the integer 1 where a number with a
    // fraction belongs.
    const std::string integerScaling = [] {
        SaveJson json = SaveJson::parse(writePlayerSave(PlayerSave::create("Quarvel")));
        json["options"]["uiScaling"] = 1;
        return writeSaveJson(json);
    }();
    const std::string unknownAchievement = [] {
        SaveJson json = SaveJson::parse(writePlayerSave(PlayerSave::create("Quarvel")));
        json["achievements"]["achievements"][0]["data"] = "Speedrunner";
        return writeSaveJson(json);
    }();
    // Broken syntax, a wrong type, an unknown value and plain spaces. Spaces are not an empty
    // file: that one means no profile, while these are unreadable content worth keeping.
    const std::string contents[] = {badJson, integerScaling, unknownAchievement, "   "};
    for (std::size_t i = 0; i < std::size(contents); ++i) {
        // The same clock every time, so every file after the first needs a counter.
        const fs::path expected = setAside(i == 0 ? "" : "-" + std::to_string(i + 1));
        writeFile(saveFile(), contents[i]);
        restart(true);
        // Cleared on each pass, so the single error counted below belongs to this start.
        logger.records.clear();
        initialize();
        EXPECT_TRUE(provider->isInitialized());
        EXPECT_FALSE(provider->playerSave().has_value());
        ASSERT_TRUE(provider->unreadableProfile().has_value()) << i;
        EXPECT_EQ(provider->unreadableProfile()->setAsidePath, expected);
        EXPECT_FALSE(provider->unreadableProfile()->reason.empty());
        EXPECT_EQ(readFile(expected), contents[i]) << "the file is kept as it was";
        EXPECT_EQ(logger.messages(LogLevel::error).size(), 1u);
        EXPECT_EQ(options.options(), Options{});
    }
    EXPECT_EQ(readFile(setAside()), badJson) << "an earlier file is never overwritten";
    // The file was moved, not copied, and no empty file takes its place, unlike a start that finds
    // no file. The location is therefore free for createSave.
    EXPECT_FALSE(fs::exists(saveFile()));

    run(provider->createSave("Quarvel"));
    EXPECT_EQ(readPlayerSave(readFile(saveFile())).playerName, "Quarvel");
    EXPECT_EQ(readFile(setAside()), badJson);
}

#if !defined(_WIN32)
TEST_F(PlayerSaveProviderTest, WhatIsNotARegularFileIsSetAsideWithoutWaiting) {
    // Reading a named pipe would wait for a writer that never comes: start-up would never end.
    const struct {
        const char* name;
        std::function<void()> make;
        // Tells whether the thing set aside is still what was made. For the folder it looks for
        // the inner one, so its contents must have moved along.
        std::function<bool(const fs::path&)> isIt;
    } cases[] = {
        {"a named pipe", [this] { ASSERT_EQ(::mkfifo(saveFile().c_str(), 0644), 0); },
         [](const fs::path& p) { return fs::is_fifo(p); }},
        {"a folder", [this] { fs::create_directories(saveFile() / "inside"); },
         [](const fs::path& p) { return fs::is_directory(p / "inside"); }},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Clears away the profile that createSave wrote on the pass before, so that the pipe or
        // folder can be made at the same path.
        fs::remove_all(saveFile());
        cases[i].make();
        restart(true);
        initialize();
        EXPECT_TRUE(provider->isInitialized()) << cases[i].name;
        ASSERT_TRUE(provider->unreadableProfile().has_value()) << cases[i].name;
        const fs::path expected = setAside(i == 0 ? "" : "-" + std::to_string(i + 1));
        EXPECT_EQ(provider->unreadableProfile()->setAsidePath, expected) << cases[i].name;
        EXPECT_TRUE(cases[i].isIt(expected)) << cases[i].name;
        // Since the thing was moved away, nothing at the location needs protecting, and a new
        // profile may be written there at once.
        EXPECT_FALSE(provider->profileKeptInPlace());
        run(provider->createSave("Quarvel"));
        EXPECT_EQ(readPlayerSave(readFile(saveFile())).playerName, "Quarvel") << cases[i].name;
    }
}

TEST_F(PlayerSaveProviderTest, AProfileThatCannotBeReadNowStaysInPlaceUntilATryReadsIt) {
    PlayerSave stored = PlayerSave::create("Quarvel", local_days{2024y / March / 1});
    stored.cumulativeStatistics.piecesKilled = 30;
    const std::string storedText = writePlayerSave(stored);
    // A read error of the disk: the process's own memory file fails to read at address 0.
    fs::create_directories(saveFile().parent_path());
    fs::create_symlink("/proc/self/mem", saveFile());
    // Without permission, where permissions stop this user (they do not stop root).
    const bool checkPermission = ::geteuid() != 0;

    // The first pass uses the link made above, the second a real profile without any permissions.
    // In both the content may be perfectly good, so it is neither moved nor replaced, unlike a
    // file that was read and found damaged.
    for (const bool permissionDenied : {false, true}) {
        if (permissionDenied) {
            if (!checkPermission) continue;
            fs::remove(saveFile());
            writeFile(saveFile(), storedText);
            fs::permissions(saveFile(), fs::perms::none);
        }
        restart(true);
        initialize();
        EXPECT_TRUE(provider->isInitialized());
        EXPECT_FALSE(provider->playerSave().has_value());
        ASSERT_TRUE(provider->unreadableProfile().has_value());
        EXPECT_TRUE(provider->profileKeptInPlace());
        EXPECT_EQ(provider->unreadableProfile()->explanation,
                  permissionDenied ? "The profile file cannot be read: Permission denied."
                                   : "The profile file cannot be read: Input/output error.");
        EXPECT_EQ(filesInDirectory(), std::vector<fs::path>{saveFile()}) << "nothing is moved or added";

        // Neither a new profile nor a save goes over it.
        run(provider->createSave("Ada"));
        run(provider->save());
        EXPECT_TRUE(provider->lastSaveError().has_value());
        EXPECT_EQ(filesInDirectory(), std::vector<fs::path>{saveFile()});
        // The link is still a link on the first pass, and the plain file still a plain file on the
        // second: neither was replaced by a new one.
        EXPECT_EQ(fs::is_symlink(saveFile()), !permissionDenied);
    }

    // The player mends it and tries again.
    fs::remove(saveFile());
    writeFile(saveFile(), storedText);
    int notifications = 0;
    provider->addListener([&] { ++notifications; });
    run(provider->retryLoad());
    EXPECT_EQ(notifications, 1);
    EXPECT_FALSE(provider->unreadableProfile().has_value());
    EXPECT_EQ(provider->playerSave(), stored);
    // A successful retry fills the other holders too, just as a load at start-up does.
    EXPECT_EQ(statistics.cumulativeStatistics().piecesKilled, 30);
    run(provider->retryLoad());
    EXPECT_EQ(notifications, 1) << "only a profile kept in place is read again";
}

TEST_F(PlayerSaveProviderTest, AWriteNeverFollowsALinkAndKeepsTheFilesPermissions) {
    // A separate directory, so the victim does not show up in filesInDirectory().
    const TempDirectory elsewhere;
    const fs::path victim = elsewhere.path() / "victim";
    writeFile(victim, "precious");
    run(provider->createSave("Quarvel"));
    const fs::path temporary = saveFile().string() + ".saving";
    // Waits at the very path where the next save puts its temporary file. Opening that path
    // without care would write the profile into the victim.
    fs::create_symlink(victim, temporary);
    // Now nobody may write to the save file. A save still succeeds because it puts a new file in
    // its place, and that file has to take over these permissions.
    fs::permissions(saveFile(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    // Gives the new profile a count of 1, so that a write that did not happen would be noticed.
    statistics.incrementPiecesKilled();
    run(provider->save());
    EXPECT_FALSE(provider->lastSaveError().has_value());
    EXPECT_EQ(readFile(victim), "precious");
    EXPECT_EQ(readPlayerSave(readFile(saveFile())).cumulativeStatistics.piecesKilled, 1);
    EXPECT_EQ(fs::status(saveFile()).permissions(),
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(filesInDirectory(), std::vector<fs::path>{saveFile()});

    // What a write cut short left behind goes at the next start, a link too.
    fs::create_symlink(victim, temporary);
    restart(true);
    initialize();
    EXPECT_EQ(filesInDirectory(), std::vector<fs::path>{saveFile()});
    EXPECT_EQ(readFile(victim), "precious");
}
#endif

TEST_F(PlayerSaveProviderTest, AFailedWriteIsReportedAndLeavesTheStoredProfileWhole) {
    const PlayerSave stored = PlayerSave::create("Quarvel", local_days{2024y / March / 1});
    const std::string storedText = writePlayerSave(stored);
    writeFile(saveFile(), storedText);
    initialize();

    // A directory where the temporary file should go makes the write fail.
    const fs::path temporary = saveFile().string() + ".saving";
    // The inner folder keeps the directory from being empty, so it cannot be cleared away as an
    // empty one could.
    fs::create_directories(temporary / "blocker");
    std::vector<bool> savingAtNotification;
    provider->addListener([&] { savingAtNotification.push_back(provider->isSaving()); });
    run(provider->save());
    // The flag must fall back to false after a failure as well, or the holder would seem to be
    // saving for ever.
    EXPECT_EQ(savingAtNotification, (std::vector<bool>{true, false}));
    ASSERT_TRUE(provider->lastSaveError().has_value());
    // The message names the path that failed, and the log entry has to contain the same message.
    EXPECT_NE(provider->lastSaveError()->find(".saving"), std::string::npos) << *provider->lastSaveError();
    ASSERT_EQ(logger.messages(LogLevel::error).size(), 1u);
    EXPECT_NE(logger.messages(LogLevel::error)[0].find(*provider->lastSaveError()), std::string::npos);
    // The failure struck the temporary file, before the stored profile was touched.
    EXPECT_EQ(readFile(saveFile()), storedText);

    fs::remove_all(temporary);
    run(provider->save());
    EXPECT_FALSE(provider->lastSaveError().has_value()) << "a write that succeeds clears the failure";
}

TEST_F(PlayerSaveProviderTest, ALocationThatCannotHoldAFileFailsCleanly) {
    // Permission bits do not stop root, but no one can create a file under a regular file.
    writeFile(temp.path() / "blocker", "");
    PlayerSaveService blocked{(temp.path() / "blocker" / "support").string()};
    provider.emplace(blocked, scheduler, logger, true, ProfileHolders{options, achievements, statistics});

    initialize();
    EXPECT_TRUE(provider->isInitialized());
    EXPECT_FALSE(provider->playerSave().has_value());
    // Nothing was found that could be moved aside or kept, so the failure goes to the log and not
    // into unreadableProfile.
    EXPECT_FALSE(provider->unreadableProfile().has_value());
    EXPECT_EQ(logger.messages(LogLevel::error).size(), 1u);

    run(provider->createSave("Quarvel"));
    EXPECT_FALSE(provider->isSaving());
    EXPECT_TRUE(provider->lastSaveError().has_value());
    EXPECT_EQ(provider->playerSave()->playerName, "Quarvel") << "the profile in memory stays";
    // The records were not cleared in between: one error from the start and one from createSave.
    EXPECT_EQ(logger.messages(LogLevel::error).size(), 2u);
}

TEST_F(PlayerSaveProviderTest, WhereSavingIsNotSupportedNothingIsReadAndOnlyCreateSaveWrites) {
    restart(false);
    // Loading a profile would pass its options on and notify, so a count of zero shows that no
    // load took place.
    int optionNotifications = 0;
    options.addListener([&] { ++optionNotifications; });
    initialize();
    EXPECT_TRUE(provider->isInitialized());
    // Where saving is supported, the same start would leave an empty file here.
    EXPECT_FALSE(fs::exists(saveFile()));
    EXPECT_EQ(optionNotifications, 0) << "the holders keep their initial values";

    run(provider->createSave("Quarvel"));
    ASSERT_TRUE(fs::exists(saveFile()));
    const std::string afterCreate = readFile(saveFile());
    // Makes the state differ from the file, so a save that did write would change the text
    // compared below.
    statistics.incrementPiecesKilled();
    int notifications = 0;
    provider->addListener([&] { ++notifications; });
    run(provider->save());
    EXPECT_EQ(notifications, 0);
    EXPECT_EQ(readFile(saveFile()), afterCreate);
}

TEST_F(PlayerSaveProviderTest, AfterARestartNoAchievementIsNew) {
    run(provider->createSave("Quarvel"));
    // The event is added first, and the update then turns the events of the round into progress,
    // which marks the achievement as new.
    achievements.addRoundGameEvent(std::make_shared<GameLoseEvent>());
    achievements.updateRoundAchievementsProgress();
    ASSERT_TRUE(achievements.achievements().achievements[0].isNew);
    run(provider->save());

    // A fresh holder, so the progress checked below can only come from the file. Progress survives
    // the restart, while the mark for a new achievement does not.
    AchievementsProvider afterRestart;
    provider.emplace(service, scheduler, logger, true, ProfileHolders{options, afterRestart, statistics});
    initialize();
    EXPECT_EQ(afterRestart.achievements().achievements[0].progress, 1);
    EXPECT_FALSE(afterRestart.achievements().achievements[0].isNew);
}

}  // namespace
}  // namespace vorrald
