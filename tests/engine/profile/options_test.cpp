/*
 * Pins down the JSON form of the options, their equality and hash, and the number format they rely
 * on. Most tests start from one default text, replace or drop a single member, and read the result
 * back. The reader treats bad input in two ways: a wrong type or a missing key is refused with
 * SaveFormatError, while a number of the right type but out of range is brought back to a usable
 * value. Numbers must be written with a fraction or an exponent, because the reader refuses
 * integer literals in those fields.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "profile/options.h"

namespace vorrald {
namespace {

// Compared character for character with what the writer gives, so the order of the keys and forms
// such as 1.0 are part of the format. It is also the valid base that withMember alters.
const std::string defaultOptionsText =
    R"({"windowMode":"fullscreen","aspectRatio":null,"uiScaling":1.0,"masterVolume":1.0,"effectsVolume":0.75,)"
    R"("musicVolume":0.75,"screenTransitions":true})";

// Goes through both parsing and conversion, so an expected SaveFormatError may come from either
// step.
Options read(const std::string& text) { return optionsFromJson(parseSaveJson(text)); }

// The default options' text with one member's value replaced, or the member dropped when
// `value` is empty.
std::string withMember(const std::string& key, const std::string& value) {
    // The value is itself parsed as JSON, so a string needs its own quotes: "0" becomes a number
    // and "\"0.5\"" a string. A key that is not there yet is added.
    SaveJson json = SaveJson::parse(defaultOptionsText);
    if (value.empty())
        json.erase(key);
    else
        json[key] = SaveJson::parse(value);
    return writeSaveJson(json);
}

TEST(Options, DefaultsAreWrittenInTheFileOrderWithEveryNumberAsAFraction) {
    const Options defaults;
    EXPECT_EQ(defaults.windowMode, WindowMode::fullscreen);
    EXPECT_FALSE(defaults.aspectRatio.has_value());
    EXPECT_EQ(writeSaveJson(optionsToJson(defaults)), defaultOptionsText);
    EXPECT_EQ(read(defaultOptionsText), defaults);

    // Moves several fields off their defaults, among them a ratio that needs 17 digits and a
    // volume of zero, which must be written as 0.0 and not 0.
    Options windowed;
    windowed.windowMode = WindowMode::windowed;
    windowed.aspectRatio = 16.0 / 9.0;
    windowed.uiScaling = 0.8;
    windowed.masterVolume = 0.0;
    windowed.screenTransitions = false;
    const std::string text = writeSaveJson(optionsToJson(windowed));
    EXPECT_EQ(text, R"({"windowMode":"windowed","aspectRatio":1.7777777777777777,"uiScaling":0.8,"masterVolume":0.0,)"
                    R"("effectsVolume":0.75,"musicVolume":0.75,"screenTransitions":false})");
    EXPECT_EQ(read(text), windowed);
}

TEST(Options, EqualityAndHashCoverEverySevenFieldsAndAgree) {
    // One change for each field, each to a value other than the default. A field added to Options
    // needs an entry here, or leaving it out of the comparison or the hash goes unnoticed.
    const std::vector<std::function<void(Options&)>> changes{
        [](Options& o) { o.windowMode = WindowMode::windowed; },
        [](Options& o) { o.aspectRatio = 4.0 / 3.0; },
        [](Options& o) { o.uiScaling = 1.2; },
        [](Options& o) { o.masterVolume = 0.5; },
        [](Options& o) { o.effectsVolume = 0.5; },
        [](Options& o) { o.musicVolume = 0.5; },
        [](Options& o) { o.screenTransitions = false; },
    };
    const std::hash<Options> hash;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        Options changed;
        changes[i](changed);
        EXPECT_NE(changed, Options{}) << "field " << i;
        // std::hash does not promise different results for unequal values in general. It is asked
        // for here because a field left out of the hash would give the same result as the
        // defaults.
        EXPECT_NE(hash(changed), hash(Options{})) << "field " << i;
        const Options copy = changed;
        EXPECT_EQ(copy, changed);
        EXPECT_EQ(hash(copy), hash(changed));
    }
    Options ratioOne, ratioNone;
    ratioOne.aspectRatio = 1.0;
    EXPECT_NE(ratioOne, ratioNone) << "a ratio is not the same as none";

    // Numbers compare by value, so the hash may not see the sign of zero.
    Options negativeZero, positiveZero;
    negativeZero.masterVolume = -0.0;
    positiveZero.masterVolume = 0.0;
    EXPECT_EQ(negativeZero, positiveZero);
    EXPECT_EQ(hash(negativeZero), hash(positiveZero));
}

TEST(Options, ShortestRoundTripNumbersAlwaysCarryAFractionOrAnExponent) {
    // The rows cover whole numbers, which gain ".0", the sign of zero, which is kept, and the
    // smallest and largest doubles, which need an exponent.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1.0, "1.0"},
        {0.75, "0.75"},
        {16.0 / 9.0, "1.7777777777777777"},
        {4.0 / 3.0, "1.3333333333333333"},
        {16.0 / 10.0, "1.6"},
        {0.1, "0.1"},
        {0.0, "0.0"},
        {-0.0, "-0.0"},
        {100.0, "100.0"},
        {1e-05, "1e-05"},
        {1e21, "1e+21"},
        {5e-324, "5e-324"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatShortestDouble(c.value), c.text);

    // Any finite double reads back as the same bits and as a floating-point literal.
    std::mt19937_64 bits(7);
    // The seed is fixed, so each run tries the same bit patterns. Random bits reach subnormal and
    // huge values alike; about 1 in 2048 has the exponent of an infinity or a NaN and is skipped,
    // some 10 of the 20000.
    for (int i = 0; i < 20000; ++i) {
        const double value = std::bit_cast<double>(bits());
        if (!std::isfinite(value)) continue;
        const std::string text = formatShortestDouble(value);
        const SaveJson back = SaveJson::parse(text);
        ASSERT_TRUE(back.is_number_float()) << text;
        // Compares bits and not values, since -0.0 == 0.0 would hide a lost sign.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(back.get<double>()), std::bit_cast<std::uint64_t>(value)) << text;
    }

    // JSON has no literal for an infinity or a NaN, so the formatter throws instead of giving text
    // that could not be read back.
    EXPECT_THROW(formatShortestDouble(std::numeric_limits<double>::infinity()), std::invalid_argument);
    EXPECT_THROW(formatShortestDouble(std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
}

TEST(Options, ReaderRefusesWrongTypesAndMissingKeys) {
    // Each row spoils one member of an otherwise valid text, so the refusal can only come from
    // that member. A missing aspectRatio is not listed, because it is accepted further down.
    const struct {
        const char* key;
        const char* value;  // empty: the key is missing
    } refused[] = {
        {"uiScaling", "1"},  // an integer literal where a number with a fraction belongs
        {"masterVolume", "0"},
        {"effectsVolume", "\"0.5\""},
        {"musicVolume", "null"},
        {"aspectRatio", "2"},
        {"aspectRatio", "\"16:9\""},
        {"windowMode", "\"borderless\""},
        {"windowMode", "\"Fullscreen\""},
        {"windowMode", "0"},
        {"screenTransitions", "1"},
        {"screenTransitions", "\"true\""},
        {"windowMode", ""},
        {"uiScaling", ""},
        {"masterVolume", ""},
        {"effectsVolume", ""},
        {"musicVolume", ""},
        {"screenTransitions", ""},
    };
    for (const auto& c : refused)
        EXPECT_THROW(read(withMember(c.key, c.value)), SaveFormatError) << c.key << " = " << c.value;
    // Valid JSON, but an array where an object belongs.
    EXPECT_THROW(read("[]"), SaveFormatError);

    EXPECT_FALSE(read(withMember("aspectRatio", "")).aspectRatio.has_value()) << "a missing ratio reads as none";
    EXPECT_EQ(read(withMember("uiScaling", "1e0")).uiScaling, 1.0) << "an exponent makes a floating-point literal";
    EXPECT_EQ(read(withMember("unknown", "[1,2]")), Options{}) << "other keys are ignored";
}

// Volumes go to the nearest end of 0 to 1: 1.5 becomes 1.0 and -0.25 becomes 0.0. A scaling or a
// ratio out of range is not moved to a limit but dropped: the scaling becomes 1.0 and the ratio
// none. Values in range, such as 0.3, must come through unchanged.
TEST(Options, ReaderBringsValuesNoScreenOffersBackIntoRange) {
    const struct {
        const char* key;
        const char* value;
        std::function<bool(const Options&)> expected;
    } cases[] = {
        {"masterVolume", "1.5", [](const Options& o) { return o.masterVolume == 1.0; }},
        {"effectsVolume", "-0.25", [](const Options& o) { return o.effectsVolume == 0.0; }},
        {"musicVolume", "0.3", [](const Options& o) { return o.musicVolume == 0.3; }},
        {"uiScaling", "0.0", [](const Options& o) { return o.uiScaling == 1.0; }},
        {"uiScaling", "-1.2", [](const Options& o) { return o.uiScaling == 1.0; }},
        {"uiScaling", "1e300", [](const Options& o) { return o.uiScaling == 1.0; }},
        {"uiScaling", "1.2", [](const Options& o) { return o.uiScaling == 1.2; }},
        {"aspectRatio", "0.0", [](const Options& o) { return !o.aspectRatio; }},
        {"aspectRatio", "1e300", [](const Options& o) { return !o.aspectRatio; }},
        {"aspectRatio", "1.3333333333333333", [](const Options& o) { return o.aspectRatio == 4.0 / 3.0; }},
    };
    for (const auto& c : cases) EXPECT_TRUE(c.expected(read(withMember(c.key, c.value)))) << c.key << " = " << c.value;
}

}  // namespace
}  // namespace vorrald
