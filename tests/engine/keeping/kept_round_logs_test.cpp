#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "keeping/kept_round_logs.h"
#include "support/temp_directory.h"

namespace vorrald {
namespace {

using testing::TempDirectory;

std::vector<std::pair<std::string, std::uint32_t>> listed(const std::filesystem::path& folder) {
    std::vector<std::pair<std::string, std::uint32_t>> names;
    for (const kept_round_logs::Entry& entry : kept_round_logs::list(folder))
        names.emplace_back(entry.file.filename().string(), entry.seed);
    return names;
}

// A log this version cannot read is listed by what its name says; a file not named as `keep`
// names its logs is not listed at all.
TEST(KeptRoundLogsTest, ListsAnUnreadableLogByItsNameAndLeavesOutOtherNames) {
    TempDirectory folder;
    for (const char* name : {
             "round-20261216T081205Z-4242.txt",
             "round-20261216T091205Z-4294967295.txt",
             "round-20261216T101205Z-7-2.txt",
             // Not as `keep` names a log:
             "round-20261216T081205Z-4294967296.txt",
             "round-20261216T081205Z.txt",
             "round-20261216T081205Z-.txt",
             "round-20261216T081205Z--5.txt",
             "round-20261216T081205Z-+5.txt",
             "round-20261216T081205Z-42a.txt",
             "round-20261216T081205Z-42-1.txt",
             "round-20261216T081205Z-42-.txt",
             "round-20261216T081205Z-42-2-3.txt",
             "round-20261216T081205Z4242.txt",
             "round-2026121T081205Z-42.txt",
             "round-20261216T081205Z-42.txt.bak",
             "notes.txt",
         })
        testing::writeFile(folder.path() / name, "vorrald-round 99\n");
    std::filesystem::create_directory(folder.path() / "round-20261216T111205Z-5.txt");

    EXPECT_EQ(listed(folder.path()), (std::vector<std::pair<std::string, std::uint32_t>>{
                                         {"round-20261216T101205Z-7-2.txt", 7},
                                         {"round-20261216T091205Z-4294967295.txt", 4294967295u},
                                         {"round-20261216T081205Z-4242.txt", 4242},
                                     }));
    const auto entries = kept_round_logs::list(folder.path());
    EXPECT_FALSE(entries[0].log);
    using namespace std::chrono;
    EXPECT_EQ(entries[2].endedAt, sys_days(year(2026) / December / 16) + hours(8) + minutes(12) + seconds(5));
}

// Logs of one second are told apart by their copy number, which orders them by age where the
// names' own order does not ("-2" before the name without it, "-10" before "-9").
TEST(KeptRoundLogsTest, LogsOfOneSecondListAndGoInTheOrderTheyWereKept) {
    TempDirectory folder;
    const auto rounds = folder.path() / "rounds";
    const auto second = std::chrono::sys_days{std::chrono::year{2026} / 12 / 16} + std::chrono::hours(8);
    for (int i = 0; i < 10; ++i) kept_round_logs::keep(rounds, {42, {}, "0.1.0", RoundResult{false, i}}, second);
    // Not a log the game keeps: it neither counts nor goes.
    testing::writeFile(rounds / "round-notes.txt", "mine");

    const auto entries = kept_round_logs::list(rounds);
    ASSERT_EQ(entries.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(entries[std::size_t(i)].log);
        EXPECT_EQ(entries[std::size_t(i)].log->result->turnsSurvived, 9 - i) << "newest first";
    }
    EXPECT_EQ(entries[0].file.filename(), "round-20261216T080000Z-42-10.txt");

    // The eleventh removes the oldest: the name without a copy number.
    kept_round_logs::keep(rounds, {42, {}, "0.1.0", RoundResult{false, 10}}, second + std::chrono::seconds(1));
    const auto after = kept_round_logs::list(rounds);
    ASSERT_EQ(after.size(), 10u);
    EXPECT_EQ(after.back().log->result->turnsSurvived, 1);
    EXPECT_TRUE(std::filesystem::exists(rounds / "round-notes.txt"));
}

}  // namespace
}  // namespace vorrald
