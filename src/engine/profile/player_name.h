#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vorrald {

// The name rules shared by the name field and the profile file: one unit, the Unicode code point,
// so that a name the field accepts is never refused when the profile is read again.
inline constexpr std::size_t maxPlayerNameLength = 24;  // Unicode code points

// Number of Unicode code points in UTF-8 text (invalid bytes count one each).
std::size_t codePointCount(std::string_view utf8);

// The text cut to at most `maxPlayerNameLength` code points, never inside a character.
std::string truncatedPlayerName(std::string_view utf8);

// The trimmed name (white space removed at both ends), or nothing when it is empty or longer than the limit.
std::optional<std::string> validPlayerName(std::string_view utf8);

}  // namespace vorrald
