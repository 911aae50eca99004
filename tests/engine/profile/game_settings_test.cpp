#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "profile/game_settings.h"
#include "round/kept_round_logs.h"
#include "support/recording_logger.h"
#include "support/temp_directory.h"

namespace vorrald {
namespace {

using testing::readFile;
using testing::RecordingLogger;
using testing::TempDirectory;
using testing::writeFile;

TEST(GameSettingsTest, ReadsWhatItWritesAndDefaultsWhatIsMissing) {
    const GameSettings changed{4, false, true};
    EXPECT_EQ(readGameSettings(writeGameSettings(changed)), changed);
    EXPECT_EQ(readGameSettings(R"({"battleSpeed":2,"aNewerKey":[1]})"), (GameSettings{2, true, false}));
    EXPECT_EQ(readGameSettings("{}"), GameSettings{});
}

TEST(GameSettingsTest, RefusesWhatItCannotTrust) {
    for (const char* text : {"", "[]", "{", R"({"battleSpeed":3})", R"({"battleSpeed":"2"})", R"({"battleSpeed":2.5})",
                             R"({"enemyForecast":1})", R"({"muteWhenUnfocused":null})"})
        EXPECT_THROW(readGameSettings(text), SettingsFormatError) << text;
}

TEST(GameSettingsTest, TheProviderKeepsTheFileAndReplacesOneItCannotRead) {
    TempDirectory folder;
    const auto file = folder.path() / "settings.json";
    RecordingLogger logger;
    GameSettingsProvider provider(file, logger);
    int notified = 0;
    provider.addListener([&] { ++notified; });

    provider.load();
    EXPECT_EQ(provider.settings(), GameSettings{});
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing to write while nothing was chosen";

    provider.update({2, false, false});
    EXPECT_EQ(readGameSettings(readFile(file)).battleSpeed, 2);
    GameSettingsProvider restarted(file, logger);
    restarted.load();
    EXPECT_EQ(restarted.settings(), provider.settings());

    writeFile(file, "{\"battleSpeed\": 7}");
    restarted.load();
    EXPECT_EQ(restarted.settings(), GameSettings{});
    EXPECT_EQ(readGameSettings(readFile(file)), GameSettings{}) << "rewritten";
    ASSERT_EQ(logger.messages(LogLevel::warning).size(), 1u);
    EXPECT_NE(logger.messages(LogLevel::warning)[0].find("ignored and rewritten"), std::string::npos);
    EXPECT_EQ(notified, 2);
}

TEST(KeptRoundLogsTest, KeepsTheLastTenRoundsReadable) {
    TempDirectory folder;
    const auto rounds = folder.path() / "rounds";
    const auto start = std::chrono::sys_days{std::chrono::year{2026} / 12 / 16};
    std::filesystem::path newest;
    for (std::uint32_t seed = 1; seed <= 12; ++seed)
        newest = kept_round_logs::keep(rounds, {seed, {RoundAction::of(RoundAction::Kind::beginTurn)}},
                                       start + std::chrono::minutes(seed));
    // A second round in the same second gets a name of its own.
    const auto twin = kept_round_logs::keep(rounds, {12, {}}, start + std::chrono::minutes(12));

    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(rounds))
        names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    ASSERT_EQ(names.size(), kept_round_logs::kept);
    EXPECT_EQ(names.back(), "round-20261216T001200Z-12.txt");
    EXPECT_EQ(twin.filename(), "round-20261216T001200Z-12-2.txt");
    EXPECT_EQ(names.front(), "round-20261216T000400Z-4.txt");
    std::ifstream in(newest);
    EXPECT_EQ(readActionLog(in).seed, 12u);
}

}  // namespace
}  // namespace vorrald
