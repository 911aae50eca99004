#pragma once

#include <cstdint>
#include <vector>

#include "events/event_kinds.h"

namespace vorrald {

// What one round's events tell the achievements, counted in a single pass so that every
// achievement reads the same figures. The round's list already holds every applied event, sub-events
// included, so only the listed events themselves are counted, never their sub-events again.
struct RoundTally {
    // 1 when the round was lost (won), else 0: a round counts once however many such events it holds.
    std::int64_t roundsLost = 0;
    std::int64_t roundsWon = 0;
    // Every end of turn, the last one of a lost round included.
    std::int64_t turnsEnded = 0;
    // Full amounts of the damage events whose target is an enemy piece, whoever the source.
    std::int64_t damageToEnemies = 0;
    std::int64_t enemiesKilled = 0;
    // Enemy pieces whose killer was the player's King.
    std::int64_t enemiesKilledByKing = 0;
    std::int64_t pawnsSpent = 0;

    static RoundTally of(const std::vector<EventPtr>& events);

    friend bool operator==(const RoundTally&, const RoundTally&) = default;
};

}  // namespace vorrald
