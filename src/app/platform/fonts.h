#pragma once

namespace vorrald {

// Registers the vendored fonts (Lexend, the icon fonts) with the application; returns whether
// every one of them loaded.
bool loadGameFonts();

}  // namespace vorrald
