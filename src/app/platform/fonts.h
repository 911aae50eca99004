#pragma once

namespace vorrald {

// Registers the vendored fonts (Lexend, the icon fonts) with the application, once per process
// (Qt keeps them for the process's life); a font that cannot be loaded is logged.
void registerGameFonts();

}  // namespace vorrald
