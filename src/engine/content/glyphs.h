#pragma once

#include "kinds/appearance.h"

namespace vorrald {

// Glyphs by icon set, so content reads as "solid(62527)".
constexpr Glyph solid(char32_t codePoint) { return {IconSet::solid, codePoint}; }
constexpr Glyph regular(char32_t codePoint) { return {IconSet::regular, codePoint}; }
constexpr Glyph brands(char32_t codePoint) { return {IconSet::brands, codePoint}; }
constexpr Glyph rolePlaying(char32_t codePoint) { return {IconSet::rolePlaying, codePoint}; }

}  // namespace vorrald
