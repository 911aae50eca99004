#pragma once

#include <vector>

#include "events/event_kinds.h"
#include "profile/achievement.h"
#include "reactions/round_tally.h"
#include "util/base_provider.h"

namespace vorrald {

// Counts the events of the current round and, when the round ends, adds what they earn to the
// achievements. Every operation that changes the achievements ends with one notification; counting
// an event changes nothing anyone shows, and says nothing.
class AchievementsProvider : public BaseProvider {
public:
    AchievementsProvider() : achievements_(Achievements::fresh()) {}

    // What the current round's events have earned so far (the last round's, until the next begins).
    const RoundTally& roundTally() const { return roundTally_; }
    const Achievements& achievements() const { return achievements_; }

    // Counts an event the round handles.
    void addRoundGameEvent(const EventPtr& event) { roundTally_.add(event); }
    // A new round begins.
    void clearRoundGameEvents();
    // A new round begins: the marks of the last one are dropped.
    void markAllAchievementsAsSeen();
    // The round is over: every achievement that is not complete adds the round's progress, up to
    // its target, and is marked new when that completes it. The round's tally is kept.
    void updateRoundAchievementsProgress();
    // The player has looked at this achievement.
    void markAchievementAsSeen(const Achievement& achievement);
    // Progress loaded from the profile.
    void updateAchievements(const Achievements& saved);

private:
    RoundTally roundTally_;
    Achievements achievements_;
};

}  // namespace vorrald
