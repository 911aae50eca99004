#pragma once

#include <string_view>
#include <vector>

#include "kinds/achievement_data.h"

namespace vorrald {

// The nineteen achievements, in the order of the achievements screen and of a fresh profile.
class AchievementDataService {
public:
    static const AchievementDataService& instance();

    const std::vector<const AchievementData*> achievements;

    // The achievement with exactly this name; an unknown name (a damaged save file) is an error.
    const AchievementData& getAchievementData(std::string_view name) const;

private:
    AchievementDataService();
};

}  // namespace vorrald
