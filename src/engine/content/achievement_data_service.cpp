/*
 * Builds the fixed list of achievements once and finds entries in it by name. The list holds plain
 * pointers to the objects `kind<...>()` returns and owns none of them.
 */
#include "content/achievement_data_service.h"

#include <stdexcept>
#include <string>

#include "content/achievements.h"

namespace vorrald {

const AchievementDataService& AchievementDataService::instance() {
    // Built on the first call; C++ guarantees that this happens once even if several threads call
    // together.
    static const AchievementDataService service;
    return service;
}

// The order written here is the order callers see, so a new achievement has to be placed where it
// should appear.
AchievementDataService::AchievementDataService()
    : achievements{&kind<Lose1AchievementData>(),          &kind<Win1AchievementData>(),
                   &kind<Win3AchievementData>(),           &kind<Win10AchievementData>(),
                   &kind<Survive20AchievementData>(),      &kind<Survive100AchievementData>(),
                   &kind<Survive1000AchievementData>(),    &kind<Deal300DamageAchievementData>(),
                   &kind<Deal1000DamageAchievementData>(), &kind<Deal5000DamageAchievementData>(),
                   &kind<Kill100AchievementData>(),        &kind<Kill300AchievementData>(),
                   &kind<Kill1000AchievementData>(),       &kind<KingKill2AchievementData>(),
                   &kind<KingKill5AchievementData>(),      &kind<KingKill20AchievementData>(),
                   &kind<Spend100AchievementData>(),       &kind<Spend500AchievementData>(),
                   &kind<Spend2500AchievementData>()} {}

// Compares whole names, case included: "Novice" finds the first win achievement, "novice" throws.
const AchievementData& AchievementDataService::getAchievementData(std::string_view name) const {
    for (const AchievementData* data : achievements)
        if (data->name == name) return *data;
    throw std::invalid_argument("Unknown achievement: " + std::string(name));
}

}  // namespace vorrald
