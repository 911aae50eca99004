#pragma once

#include "kinds/appearance.h"

namespace vorrald {

// Whether an icon is drawn with the platform's own glyph rasteriser instead of Qt Quick's
// distance fields.
//
// Qt 6.4's distance-field glyph cache sizes a glyph's slot from the bounding box of its outline,
// then draws the field from the same outline moved to the origin, whose box can come out a hair
// taller. A glyph exactly a whole number of cache pixels tall then gets a field one row taller than
// its slot; on OpenGL the cache copies each field into a CPU-side image sized to the slots, so such
// a glyph in the lowest slot writes a row past that image and corrupts the heap (a crash moments
// later). These are the bundled icons whose glyphs do that; native glyphs take no distance field.
bool drawsIconNatively(Glyph glyph);

}  // namespace vorrald
