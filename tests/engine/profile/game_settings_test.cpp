/*
 * Covers what a player's folder keeps between sessions: the settings file and the logs of recent
 * rounds. Settings text is either refused as a whole, when it is not a usable JSON object, or read
 * key by key, with a default for each value that cannot be used. The provider loads the file,
 * rewrites it when something was refused and saves on each update, carrying along keys it does not
 * know. Round logs go into one folder, where older files make way for new ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "keeping/kept_round_logs.h"
#include "profile/game_settings.h"
#include "support/recording_logger.h"
#include "support/settings_round_trip.h"
#include "support/temp_directory.h"

namespace vorrald {
namespace {

using testing::readFile;
using testing::RecordingLogger;
using testing::TempDirectory;
using testing::writeFile;

// Reads the file itself, so that a check sees what was written and not what the provider holds in
// memory.
GameSettings settingsIn(const std::filesystem::path& file) { return readGameSettings(readFile(file)).settings; }

TEST(GameSettingsTest, ReadsWhatItWritesAndDefaultsWhatIsMissing) {
    // Each of the three values differs from its default of 1, true and false, so a key lost in
    // writing would show.
    const GameSettings changed{4, false, true};
    EXPECT_EQ(readGameSettings(writeGameSettings(changed)).settings, changed);
    EXPECT_EQ(readGameSettings(R"({"battleSpeed":2,"aNewerKey":[1]})").settings, (GameSettings{2, true, false}));
    EXPECT_EQ(readGameSettings("{}").settings, GameSettings{});
    // A missing key is not a refused one: it takes its default without being reported.
    EXPECT_TRUE(readGameSettings("{}").refused.empty());
}

TEST(GameSettingsTest, RefusesATextThatIsNotAnObject) {
    // The empty text and the lone brace are not JSON at all, while "[]" and "2" are valid JSON of
    // the wrong type. Both sorts end in the same exception.
    for (const char* text : {"", "[]", "{", "2"}) EXPECT_THROW(readGameSettings(text), SettingsFormatError) << text;
}

// A value it cannot use falls back alone: the other keys keep theirs.
TEST(GameSettingsTest, OnlyTheUnusableValueTakesItsDefault) {
    struct Case {
        const char* text;
        GameSettings settings;
        const char* refusedKey;
    };
    // Besides wrong types, the cases hold a number outside the permitted speeds, a fraction and
    // 4294967298. That last one is 2^32 + 2, which would turn into the valid speed 2 if it were
    // narrowed to 32 bits.
    for (const Case& c : {Case{R"({"battleSpeed":3,"enemyForecast":false})", {1, false, false}, "battleSpeed"},
                          Case{R"({"battleSpeed":"2","muteWhenUnfocused":true})", {1, true, true}, "battleSpeed"},
                          Case{R"({"battleSpeed":2.5})", {}, "battleSpeed"},
                          // Beyond an int: refused, not cut down to a valid speed.
                          Case{R"({"battleSpeed":4294967298})", {}, "battleSpeed"},
                          Case{R"({"battleSpeed":4,"enemyForecast":1})", {4, true, false}, "enemyForecast"},
                          Case{R"({"muteWhenUnfocused":null})", {}, "muteWhenUnfocused"}}) {
        const ReadGameSettings read = readGameSettings(c.text);
        EXPECT_EQ(read.settings, c.settings) << c.text;
        // One bad value must give exactly one report, and the index below needs that entry to
        // exist.
        ASSERT_EQ(read.refused.size(), 1u) << c.text;
        EXPECT_NE(read.refused[0].find(c.refusedKey), std::string::npos) << c.text;
    }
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
    EXPECT_EQ(settingsIn(file).battleSpeed, 2);
    // A second provider on the same file plays the part of a restarted game: it can know the
    // choice only from disk.
    GameSettingsProvider restarted(file, logger);
    restarted.load();
    EXPECT_EQ(restarted.settings(), provider.settings());

    // The closing brace is missing, so the text as a whole is refused and the defaults replace it.
    writeFile(file, "{\"battleSpeed\": 7");
    restarted.load();
    EXPECT_EQ(restarted.settings(), GameSettings{});
    EXPECT_EQ(settingsIn(file), GameSettings{}) << "rewritten";
    ASSERT_EQ(logger.messages(LogLevel::warning).size(), 1u);
    EXPECT_NE(logger.messages(LogLevel::warning)[0].find("ignored and rewritten"), std::string::npos);
    // The listener hangs on the first provider alone, so the count covers its one load and its one
    // update, not the loads of the restarted one.
    EXPECT_EQ(notified, 2);
}

// A newer game's keys survive this game's writes, and one bad value costs only itself.
TEST(GameSettingsTest, TheProviderKeepsUnknownKeysAndTheGoodValues) {
    TempDirectory folder;
    const auto file = folder.path() / "settings.json";
    RecordingLogger logger;
    writeFile(file, R"({"battleSpeed": 3, "enemyForecast": false, "muteWhenUnfocused": true, "future": 1})");
    GameSettingsProvider provider(file, logger);

    provider.load();
    EXPECT_EQ(provider.settings(), (GameSettings{1, false, true}));
    ASSERT_EQ(logger.messages(LogLevel::warning).size(), 1u);
    EXPECT_NE(logger.messages(LogLevel::warning)[0].find("\"battleSpeed\" is not 1, 2 or 4"), std::string::npos);
    ReadGameSettings onDisk = readGameSettings(readFile(file));
    EXPECT_EQ(onDisk.settings, (GameSettings{1, false, true})) << "rewritten with the default alone";
    // With nothing left to refuse in the rewritten file, the next load has nothing to warn about.
    EXPECT_TRUE(onDisk.refused.empty());
    EXPECT_EQ(onDisk.otherKeys, R"({"future":1})");

    // The update passes in the three known settings alone, so the provider itself must remember
    // the unknown keys from its load and write them back.
    provider.update({4, false, true});
    onDisk = readGameSettings(readFile(file));
    EXPECT_EQ(onDisk.settings.battleSpeed, 4);
    EXPECT_EQ(onDisk.otherKeys, R"({"future":1})");
}

// A file of brackets nested deeper than the stack can copy or write (found by review for the
// settings fuzzer; 32,000 levels overflowed the stack at start-up) is refused like any other file
// the game cannot use. Brackets inside strings do not count.
TEST(GameSettingsTest, ATextNestedTooDeeplyIsRefusedAndReplaced) {
    // Builds the given number of nested arrays inside an object, so the whole text is one level
    // deeper than the number passed in.
    const auto nested = [](std::size_t levels) {
        return R"({"battleSpeed":2,"future":)" + std::string(levels, '[') + std::string(levels, ']') + "}";
    };
    // One less than the limit plus the outer object lands exactly on the limit, which is still
    // accepted. In the loop below, the limit itself plus the object is one too many.
    EXPECT_EQ(readGameSettings(nested(maxSettingsDepth - 1)).settings.battleSpeed, 2) << "the outer object counts";
    // The 40,000 brackets sit inside a string value, so the real depth is just the outer object.
    const std::string inString = R"({"battleSpeed":4,"future":")" + std::string(40000, '[') + "\"}";
    EXPECT_EQ(readGameSettings(inString).settings.battleSpeed, 4);
    for (const std::size_t levels : {maxSettingsDepth, std::size_t{32000}})
        EXPECT_THROW(readGameSettings(nested(levels)), SettingsFormatError) << levels;

    TempDirectory folder;
    const auto file = folder.path() / "settings.json";
    writeFile(file, nested(32000));
    RecordingLogger logger;
    GameSettingsProvider provider(file, logger);
    provider.load();
    EXPECT_EQ(provider.settings(), GameSettings{});
    // Comparing the full text shows that the deep value was dropped and not carried along as an
    // unknown key.
    EXPECT_EQ(readFile(file), writeGameSettings({}));
}

// The promise that the settings fuzz target checks on every input, on the inputs that show each
// way it can go.
TEST(GameSettingsTest, EachTextIsRefusedOrReadWrittenBackAndLoadedAsRead) {
    struct Case {
        std::string text;
        bool read;
    };
    // The third case has an unusable speed but still counts as read, because one bad value does
    // not refuse the text. The last one is a well-formed object that is refused for its depth
    // alone.
    const std::vector<Case> cases{
        {"{}", true},
        {writeGameSettings({4, false, true}, R"({"future":[1,{"a":null}],"zoom":1.25})"), true},
        {R"({"battleSpeed":3,"future":"\u00e9"})", true},
        {"[]", false},
        {"", false},
        {R"({"future":)" + std::string(40, '[') + std::string(40, ']') + "}", false},
    };
    TempDirectory scratch;
    for (const Case& c : cases) {
        // Starts as the opposite of what is expected, so the check below fails if the call never
        // sets it.
        bool read = !c.read;
        // An empty result means that no step broke the promise; otherwise it holds a description
        // of the failure.
        EXPECT_EQ(testing::settingsFailure(c.text, scratch.path() / "profile", &read), std::nullopt) << c.text;
        EXPECT_EQ(read, c.read) << c.text;
    }
}

TEST(KeptRoundLogsTest, KeepsTheLastTenRoundsReadable) {
    TempDirectory folder;
    const auto rounds = folder.path() / "rounds";
    // A fixed UTC midnight instead of the clock makes the file names predictable.
    const auto start = std::chrono::sys_days{std::chrono::year{2026} / 12 / 16};
    std::filesystem::path newest;
    // Each round is one minute later than the last and carries its own seed, so the seed in a name
    // tells which round survived.
    for (std::uint32_t seed = 1; seed <= 12; ++seed)
        newest = kept_round_logs::keep(rounds, {seed, {RoundAction::of(RoundAction::Kind::beginTurn)}},
                                       start + std::chrono::minutes(seed));
    // A second round in the same second gets a name of its own.
    const auto twin = kept_round_logs::keep(rounds, {12, {}}, start + std::chrono::minutes(12));

    std::vector<std::string> names;
    // Directory iteration has no promised order, hence the sort before the first and last names
    // are checked.
    for (const auto& entry : std::filesystem::directory_iterator(rounds))
        names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    // Thirteen logs were written, twelve in the loop and the twin. Ten stay, so the rounds with
    // seeds 1 to 3 are gone and seed 4 is the oldest left.
    ASSERT_EQ(names.size(), kept_round_logs::kept);
    // The twin is not last, although it was written last: after the shared "-12" its name goes on
    // with '-', which sorts before the '.' of this one.
    EXPECT_EQ(names.back(), "round-20261216T001200Z-12.txt");
    EXPECT_EQ(twin.filename(), "round-20261216T001200Z-12-2.txt");
    EXPECT_EQ(names.front(), "round-20261216T000400Z-4.txt");
    std::ifstream in(newest);
    EXPECT_EQ(readActionLog(in).seed, 12u);
}

}  // namespace
}  // namespace vorrald
