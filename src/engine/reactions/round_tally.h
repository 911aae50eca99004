#pragma once

#include <cstdint>
#include <vector>

#include "events/event_kinds.h"

namespace vorrald {

// What one round's events tell the achievements, counted as the round handles them so that every
// achievement reads the same figures and no event outlives its handling for them. Each handled
// event is counted by itself, sub-events included, so an event's sub-events are never counted again
// through it.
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

    // Counts one handled event.
    void add(const EventPtr& event);
    static RoundTally of(const std::vector<EventPtr>& events);

    friend bool operator==(const RoundTally&, const RoundTally&) = default;
};

}  // namespace vorrald
