#pragma once

#include <vector>

#include "events/event_kinds.h"
#include "profile/achievement.h"
#include "util/base_provider.h"

namespace vorrald {

// Collects the events of the current round and, when the round ends, adds what they earn to the
// achievements. Every operation ends with one notification.
class AchievementsProvider : public BaseProvider {
public:
    AchievementsProvider() : achievements_(Achievements::fresh()) {}

    const std::vector<EventPtr>& roundGameEvents() const { return roundGameEvents_; }
    const Achievements& achievements() const { return achievements_; }

    // Records an event the round controller is about to handle.
    void addRoundGameEvent(EventPtr event);
    // A new round begins.
    void clearRoundGameEvents();
    // A new round begins: the marks of the last one are dropped.
    void markAllAchievementsAsSeen();
    // The round is over: every achievement that is not complete adds the round's progress, up to
    // its target, and is marked new when that completes it. The round's events are kept.
    void updateRoundAchievementsProgress();
    // The player has looked at this achievement.
    void markAchievementAsSeen(const Achievement& achievement);
    // Progress loaded from the profile.
    void updateAchievements(const Achievements& saved);

private:
    std::vector<EventPtr> roundGameEvents_;
    Achievements achievements_;
};

}  // namespace vorrald
