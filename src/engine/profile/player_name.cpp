#include "profile/player_name.h"

#include <cstdint>

namespace vorrald {

namespace {

// One character of UTF-8 text: its code point and how many bytes it takes. An ill-formed sequence
// (a stray continuation byte, an overlong form, a surrogate, a value beyond U+10FFFF, a cut
// sequence) is one invalid character of one byte, so that every byte is counted exactly once.
struct Utf8Character {
    std::optional<char32_t> codePoint;
    std::size_t size = 1;
};

Utf8Character characterAt(std::string_view text, std::size_t pos) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[pos + i]); };
    const std::uint8_t lead = byte(0);
    if (lead < 0x80) return {lead, 1};
    std::size_t size = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0)
        size = 2, value = lead & 0x1F, smallest = 0x80;
    else if ((lead & 0xF0) == 0xE0)
        size = 3, value = lead & 0x0F, smallest = 0x800;
    else if ((lead & 0xF8) == 0xF0)
        size = 4, value = lead & 0x07, smallest = 0x10000;
    else
        return {};
    if (text.size() - pos < size) return {};
    for (std::size_t i = 1; i < size; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return {};
        value = (value << 6) | (byte(i) & 0x3F);
    }
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return {};
    return {value, size};
}

// The characters Qt's QString::trimmed removes too: the separators and the control characters that
// move the cursor.
bool isWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool isWhiteSpace(const Utf8Character& character) { return character.codePoint && isWhiteSpace(*character.codePoint); }

}  // namespace

std::size_t codePointCount(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < utf8.size(); pos += characterAt(utf8, pos).size) ++count;
    return count;
}

std::string truncatedPlayerName(std::string_view utf8) {
    std::size_t pos = 0;
    for (std::size_t count = 0; count < maxPlayerNameLength && pos < utf8.size(); ++count)
        pos += characterAt(utf8, pos).size;
    return std::string(utf8.substr(0, pos));
}

std::optional<std::string> validPlayerName(std::string_view utf8) {
    // From the first character that is not white space to the end of the last one.
    std::optional<std::size_t> begin;
    std::size_t end = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const Utf8Character character = characterAt(utf8, pos);
        if (!isWhiteSpace(character)) {
            if (!begin) begin = pos;
            end = pos + character.size;
        }
        pos += character.size;
    }
    if (!begin) return std::nullopt;
    const std::string_view name = utf8.substr(*begin, end - *begin);
    if (codePointCount(name) > maxPlayerNameLength) return std::nullopt;
    return std::string(name);
}

}  // namespace vorrald
