/*
 * Checks that a player profile survives the trip from PlayerSave to JSON text and back, and that
 * text or values outside the format's rules raise an exception. Two fixed texts anchor the tests:
 * the exact output for a fresh profile, and a rich profile with content in its options,
 * achievements and counters. Many cases parse the rich text, alter one part through richWith and
 * hand the result to readPlayerSave, so a failure points at that one alteration. Later tests build
 * texts and saves just at and just over the size limits, to hold reader and writer to the same
 * bounds.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "content/achievement_data_service.h"
#include "profile/player_save.h"

namespace vorrald {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

// The fraction is whole milliseconds, so the fresh profile's date must be written with three
// digits, as .120, and not with six.
const LocalDateTime march5 = local_days{2024y / March / 5} + 14h + 7min + 9s + 120ms;

// Compared as part of an exact string, so the order of the keys counts as much as the values. The
// fresh profile contains this text twice, once for each statistics block.
const std::string zeroStatisticsText =
    R"({"turnsSurvived":0,"piecesKilled":0,"piecesBought":0,"piecesLost":0,"damageDealt":0,"damageTaken":0,)"
    R"("pawnsGained":0,"pawnsSpent":0,"roundsWon":0,"roundsPlayed":0,"pieceUsage":{},"effectUsage":{}})";

// A profile with something in every part: a name that needs escapes, a date with microseconds,
// windowed options, progress, and usage maps whose order is not alphabetical.
const std::string richProfileText =
    R"({"playerName":"Ærø \"the\"\tKing","createdDate":"2023-12-31T23:59:59.999001",)"
    R"("options":{"windowMode":"windowed","aspectRatio":1.7777777777777777,"uiScaling":1.2,"masterVolume":0.5,)"
    R"("effectsVolume":0.1,"musicVolume":0.9,"screenTransitions":false},)"
    R"("achievements":{"achievements":[{"data":"Get up again","progress":1},{"data":"Novice","progress":1},)"
    R"({"data":"Master","progress":2},{"data":"Grandmaster","progress":2},{"data":"Survivalist","progress":20},)"
    R"({"data":"Here to stay","progress":57},{"data":"Call me Quarvel","progress":57},)"
    R"({"data":"Peashooter","progress":300},{"data":"Hand cannon","progress":812},)"
    R"({"data":"Body cannon","progress":812},{"data":"Local brawler","progress":61},)"
    R"({"data":"Strongman","progress":61},{"data":"Brawnhold","progress":61},{"data":"Hunter king","progress":1},)"
    R"({"data":"Warrior king","progress":0},{"data":"Warmonger king","progress":0},)"
    R"({"data":"Just spare change","progress":100},{"data":"Deep pockets","progress":243},)"
    R"({"data":"Use my credit","progress":243}]},)"
    R"("bestRoundStatistics":{"turnsSurvived":26,"piecesKilled":40,"piecesBought":17,"piecesLost":9,)"
    R"("damageDealt":512,"damageTaken":77,"pawnsGained":130,"pawnsSpent":121,"roundsWon":0,"roundsPlayed":0,)"
    R"("pieceUsage":{},"effectUsage":{}},)"
    R"("cumulativeStatistics":{"turnsSurvived":57,"piecesKilled":61,"piecesBought":30,"piecesLost":20,)"
    R"("damageDealt":812,"damageTaken":150,"pawnsGained":260,"pawnsSpent":243,"roundsWon":1,"roundsPlayed":2,)"
    R"("pieceUsage":{"Rook":12,"Bishop":3,"Knight":40},"effectUsage":{"Poison":8,"Damage":90}}})";

// The rich profile changed by `change`.
std::string richWith(const std::function<void(SaveJson&)>& change) {
    // Parsed anew on each call, so a change made for one case cannot leak into the next.
    SaveJson json = SaveJson::parse(richProfileText);
    change(json);
    return writeSaveJson(json);
}

// Looks an achievement up by name, so that the tests need not know its position in the list. An
// unknown name throws instead of giving 0, since 0 is also a valid progress and a mistyped name
// would then pass unnoticed.
std::int64_t progressOf(const PlayerSave& save, std::string_view name) {
    for (const Achievement& a : save.achievements.achievements)
        if (a.data->name == name) return a.progress;
    throw std::invalid_argument("no such achievement");
}

TEST(PlayerSave, AFreshProfileIsWrittenExactly) {
    // Entries are joined with a comma in front of each one except the first, which is recognised
    // by the string still being empty.
    std::string achievements;
    for (const char* name :
         {"Get up again", "Novice", "Master", "Grandmaster", "Survivalist", "Here to stay", "Call me Quarvel",
          "Peashooter", "Hand cannon", "Body cannon", "Local brawler", "Strongman", "Brawnhold", "Hunter king",
          "Warrior king", "Warmonger king", "Just spare change", "Deep pockets", "Use my credit"})
        achievements += std::string(achievements.empty() ? "" : ",") + R"({"data":")" + name + R"(","progress":0})";
    const std::string expected =
        R"({"playerName":"Quarvel","createdDate":"2024-03-05T14:07:09.120",)"
        R"("options":{"windowMode":"fullscreen","aspectRatio":null,"uiScaling":1.0,"masterVolume":1.0,)"
        R"("effectsVolume":0.75,"musicVolume":0.75,"screenTransitions":true},)"
        R"("achievements":{"achievements":[)" +
        achievements + "]}," + R"("bestRoundStatistics":)" + zeroStatisticsText + "," + R"("cumulativeStatistics":)" +
        zeroStatisticsText + "}";

    // Writing and reading are compared with the same expected text separately. A mistake made
    // alike in both directions would pass a plain round trip but fails here.
    const PlayerSave fresh = PlayerSave::create("Quarvel", march5);
    EXPECT_EQ(writePlayerSave(fresh), expected);
    EXPECT_EQ(readPlayerSave(expected), fresh);
}

TEST(PlayerSave, ARichProfileRoundTripsByteForByte) {
    const PlayerSave save = readPlayerSave(richProfileText);
    EXPECT_EQ(save.playerName, "Ærø \"the\"\tKing");
    // The last microseconds of a year: the fraction .999001 must keep its final digit, and
    // rounding it to milliseconds would give .999.
    EXPECT_EQ(save.createdDate, local_days{2023y / December / 31} + 23h + 59min + 59s + 999001us);
    // Exact equality is intended. The 17 digits 1.7777777777777777 in the text identify the same
    // double as 16.0 / 9.0, so a reader that lost precision would fail.
    EXPECT_EQ(save.options.aspectRatio, 16.0 / 9.0);
    EXPECT_EQ(progressOf(save, "Deep pockets"), 243);
    // Entries come back in the order of the file, Rook before Bishop before Knight. Sorting them
    // would also break the byte comparison below.
    EXPECT_EQ(save.cumulativeStatistics.pieceUsage.entries(),
              (std::vector<UsageCounts::Entry>{{"Rook", 12}, {"Bishop", 3}, {"Knight", 40}}));
    // This holds only while the rich text is already in the writer's own form: achievements in
    // catalogue order and progress within each target. An entry out of order or above its target
    // would be changed on reading and come out differently.
    EXPECT_EQ(writePlayerSave(save), richProfileText);
}

TEST(PlayerSave, DatesAreReadAsISO8601AndWrittenWithMillisecondsAndOnlyNonZeroMicroseconds) {
    // Expected value for text without a zone: the clock time is taken as local time just as it
    // stands.
    const auto at = [](hours h, minutes m, seconds s, microseconds us) {
        return local_days{2024y / March / 5} + h + m + s + us;
    };
    // Expected value for text with a zone: the arguments are the time in UTC, converted to local
    // time by the same function on whichever machine runs the test, so the table does not depend
    // on its zone.
    const auto utc = [](hours h, minutes m, seconds s, microseconds us) {
        return toLocalDateTime(sys_days{2024y / March / 5} + h + m + s + us);
    };
    // Zoned rows give the time after the offset is removed: 14:07:09.120+02:00 is 12:07:09.120 in
    // UTC, and 14:07:09-0530 is 19:37:09. Digits past the sixth are cut and not rounded, so
    // .1204567 gives 120456 microseconds, not 120457. A fraction shorter than six digits counts
    // from the left: ,5 is 500000 microseconds.
    const struct {
        const char* text;
        std::optional<LocalDateTime> value;  // none: refused
    } cases[] = {
        {"2024-03-05T14:07:09.120", at(14h, 7min, 9s, 120000us)},
        {"2024-03-05T14:07:09.120450", at(14h, 7min, 9s, 120450us)},
        {"2024-03-05T14:07:09.000001", at(14h, 7min, 9s, 1us)},
        {"2024-03-05T14:07:09", at(14h, 7min, 9s, 0us)},
        {"2024-03-05T14:07", at(14h, 7min, 0s, 0us)},
        {"2024-03-05", at(0h, 0min, 0s, 0us)},
        {"2024-03-05 14:07:09,5", at(14h, 7min, 9s, 500000us)},
        {"2024-03-05T14:07:09.1204567", at(14h, 7min, 9s, 120456us)},
        {"2024-03-05T14:07:09.120Z", utc(14h, 7min, 9s, 120000us)},
        {"2024-03-05T14:07:09.120+02:00", utc(12h, 7min, 9s, 120000us)},
        {"2024-03-05T14:07:09-0530", utc(19h, 37min, 9s, 0us)},
        {"2024-03-05T14:07:09+01", utc(13h, 7min, 9s, 0us)},
        {"2024-02-29T00:00:00", local_days{2024y / February / 29}},
        {"2023-02-29T00:00:00", std::nullopt},
        {"2024-13-01T00:00:00", std::nullopt},
        {"2024-3-5T14:07:09", std::nullopt},
        {"2024-03-05T14:07:60", std::nullopt},
        {"2024-03-05T24:00:00", std::nullopt},
        {"2024-03-05T14", std::nullopt},
        {"2024-03-05T14:07:09.", std::nullopt},
        {"2024-03-05T14:07:09Z+01:00", std::nullopt},
        {"2024-03-05T14:07:09+24:00", std::nullopt},
        // A zone that moves the date out of the four-digit years, in every time zone of the world.
        {"9999-12-31T23:59-23:59", std::nullopt},
        {"0000-01-01T00:00+23:59", std::nullopt},
        {"2024-03-05X14:07:09", std::nullopt},
        {"+2024-03-05T14:07:09", std::nullopt},
        {"yesterday", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        // The date is placed in an otherwise valid profile, so a refusal can only come from the
        // date itself.
        const std::string text = richWith([&](SaveJson& j) { j["createdDate"] = c.text; });
        if (!c.value) {
            EXPECT_THROW(readPlayerSave(text), SaveFormatError) << c.text;
            continue;
        }
        const PlayerSave save = readPlayerSave(text);
        EXPECT_EQ(save.createdDate, *c.value) << c.text;
        // A second trip shows that what the writer makes of the date reads as the same local time,
        // including for dates that arrived with a zone and are kept as local time.
        EXPECT_EQ(readPlayerSave(writePlayerSave(save)).createdDate, *c.value) << c.text;
    }
    // Three fraction digits are written even when they are zero. Six appear only if something
    // remains below the millisecond: 120450 microseconds gives .120450, and 5 gives .000005.
    EXPECT_EQ(formatLocalDateTime(at(14h, 7min, 9s, 0us)), "2024-03-05T14:07:09.000");
    EXPECT_EQ(formatLocalDateTime(at(4h, 7min, 9s, 120450us)), "2024-03-05T04:07:09.120450");
    EXPECT_EQ(formatLocalDateTime(local_days{1y / January / 1} + 5us), "0001-01-01T00:00:00.000005");

    // Any date of the four-digit years reads back as written.
    std::mt19937_64 random(11);
    // The range runs from the start of year 0 up to, but not including, the start of year 10000.
    // The remainder is at most span - 1, so the latest possible value is
    // 9999-12-31T23:59:59.999999. The span is about 3.2e17 microseconds, which fits easily in a
    // signed 64-bit count.
    const auto first = local_days{0y / January / 1};
    const auto span = static_cast<std::uint64_t>(microseconds{local_days{10000y / January / 1} - first}.count());
    for (int i = 0; i < 5000; ++i) {
        const LocalDateTime value = first + microseconds{static_cast<std::int64_t>(random() % span)};
        // An ASSERT ends the test at the first mismatch, where an EXPECT could report thousands of
        // them.
        ASSERT_EQ(parseIsoDateTime(formatLocalDateTime(value)), value) << formatLocalDateTime(value);
    }
}

TEST(PlayerSave, ZonedDatesFarFromOurTimeKeepTheirDate) {
    // Converted through a count of nanoseconds, these would overflow it (undefined behaviour) and
    // land in another century. Whatever this machine's zone, the local date is within a day.
    const struct {
        // The rows for 1677 and 2262 lie just outside what a signed 64-bit count of nanoseconds
        // from 1970 can hold, which ends within 1677-09-21 and 2262-04-11. The other rows are
        // centuries further out.
        const char* text;
        local_days date;
    } cases[] = {
        {"1000-01-01T00:00Z", local_days{1000y / January / 1}},
        {"0001-06-01T12:00+05:00", local_days{1y / June / 1}},
        {"1677-09-21T00:00Z", local_days{1677y / September / 21}},
        {"2262-04-12T00:00Z", local_days{2262y / April / 12}},
        {"9999-06-01T12:00-03:30", local_days{9999y / June / 1}},
    };
    for (const auto& c : cases) {
        const LocalDateTime read = parseIsoDateTime(c.text);
        EXPECT_LE(abs(read - c.date), days{1}) << c.text << " read as " << formatLocalDateTime(read);
        EXPECT_EQ(parseIsoDateTime(formatLocalDateTime(read)), read) << c.text;
    }
    // The first day after and the last day before the years 0000 to 9999. Such a date has no
    // four-digit year, so formatting throws instead of producing text that could not be read back.
    EXPECT_THROW(formatLocalDateTime(local_days{10000y / January / 1}), std::invalid_argument);
    EXPECT_THROW(formatLocalDateTime(local_days{-1y / December / 31}), std::invalid_argument);
}

TEST(PlayerSave, AchievementsInAnotherOrderOrMissingLoadIntoTheCatalogueOrder) {
    // The replacement list is out of catalogue order, names Master twice, leaves most achievements
    // out, and has one value below zero and one above its target. All of this must load without an
    // exception.
    const std::string text = richWith([](SaveJson& j) {
        j["achievements"]["achievements"] = SaveJson::parse(
            R"([{"data":"Master","progress":2},{"data":"Use my credit","progress":2600},)"
            R"({"data":"Get up again","progress":1},{"data":"Novice","progress":-4},{"data":"Master","progress":3}])");
    });
    const PlayerSave save = readPlayerSave(text);
    const auto& catalogue = AchievementDataService::instance().achievements;
    // The loop below indexes both lists with the same i, so the test has to stop here if their
    // sizes differ.
    ASSERT_EQ(save.achievements.achievements.size(), catalogue.size());
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        EXPECT_EQ(save.achievements.achievements[i].data, catalogue[i]);
        // Progress that comes from a file is not marked as new, not even for entries that load
        // with a value above zero.
        EXPECT_FALSE(save.achievements.achievements[i].isNew);
    }
    EXPECT_EQ(progressOf(save, "Get up again"), 1);
    EXPECT_EQ(progressOf(save, "Master"), 2) << "of two entries with one name the first counts";
    // The file says 2600. A value out of range is pulled to the nearest limit and the rest of the
    // profile is kept, whereas a value of the wrong type makes the whole profile refused.
    EXPECT_EQ(progressOf(save, "Use my credit"), 2500) << "never beyond the target";
    EXPECT_EQ(progressOf(save, "Novice"), 0) << "never below zero";
    EXPECT_EQ(progressOf(save, "Survivalist"), 0) << "missing ones start at zero";
}

TEST(PlayerSave, ReaderIgnoresOtherKeysAndLayoutButNotTheOrderOfUsage) {
    SaveJson json = SaveJson::parse(richProfileText);
    // One unknown key at the top and one inside a nested object, since both levels have to
    // tolerate them.
    json["version"] = 7;
    json["options"]["fps"] = 60.0;
    const PlayerSave expected = readPlayerSave(richProfileText);
    EXPECT_EQ(readPlayerSave(json.dump(2)), expected) << "pretty-printed, with unknown keys";

    // Keys of the top object in reverse order: the reader does not care.
    SaveJson reversed = SaveJson::object();
    std::vector<std::string> keys;
    for (const auto& item : json.items()) keys.push_back(item.key());
    // Only the top level is turned round. Nested values are copied whole, so the order inside the
    // usage maps stays as it was.
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) reversed[*key] = json[*key];
    EXPECT_EQ(readPlayerSave(writeSaveJson(reversed)), expected);
}

TEST(PlayerSave, TheNameIsReadByTheNameFieldsRules) {
    // White space is removed from both ends before the name is judged, so a name of blanks alone,
    // including the ideographic space U+3000, counts as empty and is refused. A length of 24 is
    // accepted, and one more character is too many.
    const struct {
        std::string stored;
        std::optional<std::string> read;  // none: refused
    } cases[] = {
        {"  Quarvel\t", "Quarvel"},
        {std::string(24, 'x'), std::string(24, 'x')},
        {std::string(24, 'x') + "\u00e9", std::nullopt},
        {"", std::nullopt},
        {" \u3000 ", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::string text = richWith([&](SaveJson& j) { j["playerName"] = c.stored; });
        if (c.read)
            EXPECT_EQ(readPlayerSave(text).playerName, *c.read) << c.stored;
        else
            EXPECT_THROW(readPlayerSave(text), SaveFormatError) << c.stored;
    }
}

TEST(PlayerSave, ReaderRefusesWhatIsNotAProfile) {
    // Pairs of a description and a text. The description is printed on failure, which tells the
    // cases apart in the single loop at the end.
    std::vector<std::pair<std::string, std::string>> refused;
    // Each of the six top-level parts is required; none is filled with a default when it is
    // absent.
    for (const char* key :
         {"playerName", "createdDate", "options", "achievements", "bestRoundStatistics", "cumulativeStatistics"})
        refused.emplace_back(std::string("without ") + key, richWith([&](SaveJson& j) { j.erase(key); }));
    // Number types are strict in both directions: a real setting such as uiScaling may not be
    // written as the integer 1, and a count may not be written as 1.0 or 12.0. The counter
    // 9223372036854775808 is 2 to the power 63, one more than a signed 64-bit integer can hold.
    const struct {
        const char* name;
        std::function<void(SaveJson&)> change;
    } changes[] = {
        {"a name that is a number", [](SaveJson& j) { j["playerName"] = 7; }},
        {"a date that is a number", [](SaveJson& j) { j["createdDate"] = 20240305; }},
        {"uiScaling written as 1", [](SaveJson& j) { j["options"]["uiScaling"] = 1; }},
        {"options as a string", [](SaveJson& j) { j["options"] = "default"; }},
        {"an unknown achievement", [](SaveJson& j) { j["achievements"]["achievements"][3]["data"] = "Speedrunner"; }},
        {"an achievement without a name", [](SaveJson& j) { j["achievements"]["achievements"][3].erase("data"); }},
        {"progress with a fraction", [](SaveJson& j) { j["achievements"]["achievements"][0]["progress"] = 1.0; }},
        {"progress as text", [](SaveJson& j) { j["achievements"]["achievements"][0]["progress"] = "1"; }},
        {"an achievement entry that is not an object", [](SaveJson& j) { j["achievements"]["achievements"][0] = 1; }},
        {"achievements as an object", [](SaveJson& j) { j["achievements"]["achievements"] = SaveJson::object(); }},
        {"achievements without their list", [](SaveJson& j) { j["achievements"] = SaveJson::object(); }},
        {"a counter with a fraction", [](SaveJson& j) { j["bestRoundStatistics"]["turnsSurvived"] = 1.5; }},
        {"a counter as text", [](SaveJson& j) { j["bestRoundStatistics"]["piecesKilled"] = "3"; }},
        {"a counter beyond 64 bits",
         [](SaveJson& j) { j["cumulativeStatistics"]["damageDealt"] = 9223372036854775808ULL; }},
        {"a counter missing", [](SaveJson& j) { j["cumulativeStatistics"].erase("roundsPlayed"); }},
        {"a usage count with a fraction", [](SaveJson& j) { j["cumulativeStatistics"]["pieceUsage"]["Rook"] = 12.0; }},
        {"a usage map as a list", [](SaveJson& j) { j["cumulativeStatistics"]["effectUsage"] = SaveJson::array(); }},
        {"a usage map missing", [](SaveJson& j) { j["bestRoundStatistics"].erase("pieceUsage"); }},
    };
    for (const auto& c : changes) refused.emplace_back(c.name, richWith(c.change));
    refused.emplace_back("not JSON", "profile");
    // Only the final closing brace is missing.
    refused.emplace_back("cut short", richProfileText.substr(0, richProfileText.size() - 1));
    refused.emplace_back("a list", "[]");
    refused.emplace_back("null", "null");
    refused.emplace_back("nothing", "");
    // A parser that recursed for each bracket could exhaust the stack on this text, so it must end
    // in the ordinary exception.
    refused.emplace_back("nested without end", std::string(100000, '['));
    refused.emplace_back("nested too deeply", std::string(40, '[') + std::string(40, ']'));
    // Dropping the first character removes the opening brace, so x becomes an extra first member
    // of a valid profile. Unknown keys are ignored, which leaves the number as the reason for
    // refusal: the largest double is about 1.8e308.
    refused.emplace_back("a number too large for a double", R"({"x":1e999,)" + richProfileText.substr(1));
    // Trailing spaces are legal JSON, so it is the length alone that makes this text unacceptable.
    refused.emplace_back("larger than any profile", richProfileText + std::string(maxSaveTextBytes, ' '));
    std::string wideObject = R"({"x":{)";
    // The condition is <= on purpose: it gives one member more than the limit.
    for (std::size_t i = 0; i <= maxSaveObjectMembers; ++i)
        wideObject += (i ? ",\"" : "\"") + std::to_string(i) + "\":0";
    refused.emplace_back("an object wider than any profile's", wideObject + "}}");
    std::string manyValues = R"({"x":[)";
    // The list alone holds as many values as the limit allows, and the profile's own values that
    // follow push the total over it.
    for (std::size_t i = 0; i < maxSaveJsonValues; ++i) manyValues += i ? ",{}" : "{}";
    refused.emplace_back("more values than any profile holds", manyValues + "]," + richProfileText.substr(1));
    // Position 15 is just after the opening quote of the player's name, so the byte 0xff, which
    // never occurs in UTF-8, lands inside a string.
    refused.emplace_back("invalid UTF-8 in a string", std::string(richProfileText).replace(15, 0, "\xff"));

    for (const auto& [name, text] : refused) EXPECT_THROW(readPlayerSave(text), SaveFormatError) << name;
}

// Whatever the reader accepts, the writer writes back within the reader's bounds; what it cannot,
// it refuses rather than write a file that the next start would set aside.
TEST(PlayerSave, ReaderAndWriterAgreeOnTheBounds) {
    // A profile as large as a file may be, without an aspect ratio and with no achievement listed,
    // its size in the names of a usage map: written back it would gain both and no longer fit.
    const auto filledTo = [](std::size_t size) {
        SaveJson json = SaveJson::parse(richProfileText);
        json["options"].erase("aspectRatio");
        json["achievements"]["achievements"] = SaveJson::array();
        SaveJson& usage = json["bestRoundStatistics"]["pieceUsage"];
        // Shares the free bytes among as many names as an object may have. The division rounds
        // down, and the parts removed above free more space, so some bytes are left for the last
        // name to take up.
        const std::size_t perEntry = (size - richProfileText.size()) / maxSaveObjectMembers;
        for (std::size_t i = 0; i + 1 < maxSaveObjectMembers; ++i) {
            // The number in front keeps the names distinct after padding: 1 and 10 become 1xxx and
            // 10xx.
            std::string name = std::to_string(i);
            name.resize(perEntry - 5, 'x');  // five more for ,"":1
            usage[name] = 1;
        }
        std::string last = "last";
        // Must come after the loop, because it measures the text written so far. The last name
        // gets exactly what is missing, less the five bytes of punctuation and count, so the
        // result has the requested size to the byte.
        last.resize(size - writeSaveJson(json).size() - 5, 'x');
        usage[last] = 1;
        return writeSaveJson(json);
    };
    // Checks the helper itself first, since the next two checks mean little if the size is off.
    ASSERT_EQ(filledTo(maxSaveTextBytes).size(), maxSaveTextBytes);
    EXPECT_THROW(readPlayerSave(filledTo(maxSaveTextBytes)), SaveFormatError);
    // Written back, the profile gains 19 bytes for the null aspect ratio and 689 for the 19
    // achievements at zero, 708 in all, so 4096 bytes of room are enough.
    const PlayerSave roomy = readPlayerSave(filledTo(maxSaveTextBytes - 4096));
    EXPECT_EQ(readPlayerSave(writePlayerSave(roomy)), roomy);

    // A usage map as wide as an object may be is written; one name more is refused.
    PlayerSave save = PlayerSave::create("Quarvel", march5);
    for (std::size_t i = 0; i < maxSaveObjectMembers; ++i)
        save.cumulativeStatistics.effectUsage.set(std::to_string(i), 1);
    EXPECT_EQ(readPlayerSave(writePlayerSave(save)), save);
    // A name not yet in the map adds a member, which takes the object one past its limit.
    save.cumulativeStatistics.effectUsage.set("one more", 1);
    EXPECT_THROW(writePlayerSave(save), SaveFormatError);

    // Names the reader would refuse are not written either.
    for (const std::string& name : {std::string(25, 'x'), std::string(" Quarvel"), std::string()}) {
        // 25 characters are one too many, and the leading space would be trimmed on reading, so
        // the name would not come back as it was given.
        EXPECT_THROW(writePlayerSave(PlayerSave::create(name, march5)), SaveFormatError) << name;
    }
}

TEST(PlayerSave, WriterKeepsTheFileReadableWhateverTheName) {
    // Neither 0xff nor 0xfe can occur in UTF-8, and each becomes its own replacement character
    // U+FFFD, the bytes EF BF BD. The name read back therefore differs from the one in memory.
    PlayerSave save = PlayerSave::create("bad \xff\xfe name", march5);
    const std::string text = writePlayerSave(save);
    EXPECT_EQ(readPlayerSave(text).playerName, "bad \xEF\xBF\xBD\xEF\xBF\xBD name") << "invalid UTF-8 is replaced";

    // Set only after the text above is written, because from here on the save can no longer be
    // written. JSON has no notation for NaN, and the writer reports it as invalid_argument, not as
    // the SaveFormatError used for names and bounds.
    save.options.masterVolume = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(writePlayerSave(save), std::invalid_argument) << "no text that could not be read back";
}

}  // namespace
}  // namespace vorrald
