#pragma once

#include <string>

namespace vorrald {

// A random version-4 UUID in its 36-character text form. Identities are not part of a round's
// determinism: nothing in the rules orders by them.
std::string newUuidV4();

}  // namespace vorrald
