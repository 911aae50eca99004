/*
 * Keeps a battle speed within the choices and steps through them.
 */
#include "round/battle_speed.h"

#include <algorithm>

namespace vorrald::battle_speed {

int valid(int speed) { return std::ranges::find(choices, speed) == choices.end() ? choices.front() : speed; }

int next(int speed) {
    // valid ensures the search finds an entry, so at + 1 never passes the end.
    const auto at = std::ranges::find(choices, valid(speed));
    return at + 1 == choices.end() ? choices.front() : *(at + 1);
}

}  // namespace vorrald::battle_speed
