/*
 * Hands out the version text that the build defines as `VORRALD_VERSION`.
 */
#include "util/game_version.h"

namespace vorrald {

std::string_view gameVersion() { return VORRALD_VERSION; }

}  // namespace vorrald
