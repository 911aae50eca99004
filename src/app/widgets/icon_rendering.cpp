#include "widgets/icon_rendering.h"

#include <algorithm>
#include <array>

namespace vorrald {

namespace {

// Found by measuring every glyph of the bundled fonts (the app tests keep this list complete).
constexpr std::array nativelyDrawn{
    Glyph{IconSet::solid, 0xE447},   // "section"
    Glyph{IconSet::solid, 0xF121},   // "code"
    Glyph{IconSet::solid, 0xF70C},   // "person-running": the Movement effect
    Glyph{IconSet::solid, 0x1F3C3},  // the same glyph by its emoji code point
    Glyph{IconSet::brands, 0xF263},  // "odnoklassniki"
    Glyph{IconSet::brands, 0xF409},  // "viber"
};

}  // namespace

bool drawsIconNatively(Glyph glyph) {
    return std::find(nativelyDrawn.begin(), nativelyDrawn.end(), glyph) != nativelyDrawn.end();
}

}  // namespace vorrald
