#pragma once

#include <cstdint>

namespace vorrald {

// A colour as 0xAARRGGBB.
struct Argb {
    std::uint32_t value = 0xFF000000;
    friend constexpr bool operator==(Argb, Argb) = default;
};

// The icon fonts that glyphs are drawn from.
enum class IconSet { solid, regular, brands, rolePlaying };

// One icon: a code point in one of the icon fonts.
struct Glyph {
    IconSet set = IconSet::solid;
    char32_t codePoint = 0;
    friend constexpr bool operator==(Glyph, Glyph) = default;
};

}  // namespace vorrald
