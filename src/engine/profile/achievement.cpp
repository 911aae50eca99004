/*
 * Builds a zeroed collection from the catalogue, measures its completed share and copies saved
 * progress into it. Entries point at the catalogue's data and do not own it.
 */
#include "profile/achievement.h"

#include <algorithm>

#include "content/achievement_data_service.h"

namespace vorrald {

Achievements Achievements::fresh() {
    Achievements fresh;
    for (const AchievementData* data : AchievementDataService::instance().achievements)
        fresh.achievements.push_back({data, 0, false});
    return fresh;
}

double Achievements::progress() const {
    // Without this an empty collection would divide 0 by 0 and give NaN.
    if (achievements.empty()) return 0.0;
    auto complete =
        std::count_if(achievements.begin(), achievements.end(), [](const Achievement& a) { return a.isComplete(); });
    return static_cast<double>(complete) / static_cast<double>(achievements.size());
}

void Achievements::updateWith(const Achievements& other) {
    for (Achievement& mine : achievements) {
        auto saved = std::find_if(other.achievements.begin(), other.achievements.end(),
                                  [&](const Achievement& a) { return a.data->name == mine.data->name; });
        // Copied without a range check, so the caller must have limited it to the target already.
        if (saved != other.achievements.end()) mine.progress = saved->progress;
    }
}

}  // namespace vorrald
