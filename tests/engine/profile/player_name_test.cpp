#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "profile/player_name.h"

namespace vorrald {
namespace {

TEST(PlayerName, CodePointsAreCountedAndInvalidBytesCountOneEach) {
    const struct {
        std::string text;
        std::size_t count;
    } cases[] = {
        {"", 0},
        {"Quarvel", 7},
        {"Ærø", 3},                    // two-byte characters
        {"王様", 2},                   // three-byte characters
        {"\xF0\x9F\x91\x91 King", 6},  // a four-byte character (a crown)
        {"a\xFF\x62", 3},              // a byte that never starts a character, then "b"
        {"\x80\x80", 2},               // stray continuation bytes
        {"\xC3", 1},                   // a sequence cut short
        {"\xE2\x82\x78", 3},           // cut short, then "x"
        {"\xC0\xAF", 2},               // an overlong form
        {"\xED\xA0\x80", 3},           // a surrogate
        {"\xF4\x90\x80\x80", 4},       // beyond U+10FFFF
    };
    for (const auto& c : cases) EXPECT_EQ(codePointCount(c.text), c.count) << c.text;
}

TEST(PlayerName, TruncationKeepsWholeCharacters) {
    EXPECT_EQ(truncatedPlayerName("Quarvel"), "Quarvel");
    EXPECT_EQ(truncatedPlayerName(std::string(30, 'x')), std::string(24, 'x'));
    std::string crowns;
    for (int i = 0; i < 30; ++i) crowns += "\xF0\x9F\x91\x91";
    EXPECT_EQ(truncatedPlayerName(crowns), crowns.substr(0, 24 * 4));
    EXPECT_EQ(truncatedPlayerName(std::string(23, 'x') + "Ærø"), std::string(23, 'x') + "Æ");
}

TEST(PlayerName, AValidNameIsTrimmedAndHasOneTo24CodePoints) {
    const std::string twentyFourCrowns = [] {
        std::string text;
        for (int i = 0; i < 24; ++i) text += "\xF0\x9F\x91\x91";
        return text;
    }();
    const struct {
        std::string text;
        std::optional<std::string> name;  // none: refused
    } cases[] = {
        {"Quarvel", "Quarvel"},
        {"  Quarvel the King\t\n", "Quarvel the King"},
        {"\xC2\xA0\xE3\x80\x80Ærø\xE2\x80\xA8", "Ærø"},  // no-break space, ideographic space, line separator
        {std::string(24, 'x'), std::string(24, 'x')},
        {"  " + std::string(24, 'x') + "  ", std::string(24, 'x')},  // white space outside does not count
        {twentyFourCrowns, twentyFourCrowns},                        // 96 bytes, 24 code points
        {std::string(25, 'x'), std::nullopt},
        {twentyFourCrowns + "x", std::nullopt},
        {"", std::nullopt},
        {" \t\r\n\xE2\x80\x83", std::nullopt},  // only white space (an em space last)
    };
    for (const auto& c : cases) EXPECT_EQ(validPlayerName(c.text), c.name) << c.text;
}

}  // namespace
}  // namespace vorrald
