#pragma once

#include <cstdint>
#include <vector>

#include "kinds/achievement_data.h"

namespace vorrald {

// The player's progress on one achievement.
struct Achievement {
    const AchievementData* data = nullptr;
    // From 0 to the target.
    std::int64_t progress = 0;
    // Completed in the last finished round and not yet looked at; never stored.
    bool isNew = false;

    bool isComplete() const { return progress >= data->target; }

    friend bool operator==(const Achievement& a, const Achievement& b) {
        return *a.data == *b.data && a.progress == b.progress && a.isNew == b.isNew;
    }
};

// The player's progress on every achievement.
struct Achievements {
    std::vector<Achievement> achievements;

    // One entry per catalogue achievement, in catalogue order, with no progress.
    static Achievements fresh();

    // The share of complete achievements, from 0 to 1 (0 for an empty collection).
    double progress() const;

    // Takes the progress (not the new marks) of `other`'s entries, matched by name. Entries that
    // `other` lacks keep theirs and entries this collection lacks are ignored, so a save file from
    // another catalogue still loads into the catalogue's order.
    void updateWith(const Achievements& other);

    friend bool operator==(const Achievements&, const Achievements&) = default;
};

}  // namespace vorrald
