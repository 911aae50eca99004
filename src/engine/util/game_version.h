#pragma once

#include <string_view>

namespace vorrald {

// The game's version ("0.1.0"), from the build: what `--version` prints and what a round's log
// names, so that a log is played only by the game that wrote it.
std::string_view gameVersion();

}  // namespace vorrald
