/*
 * Applies a round's tally to the player's achievements and keeps their new marks, telling
 * listeners after each change. The tally must be cleared between rounds, and the round's progress
 * added once per round, because adding it leaves the tally in place and a second call would count
 * it again.
 */
#include "profile/achievements_provider.h"

#include <algorithm>
#include <utility>

#include "reactions/round_tally.h"

namespace vorrald {

void AchievementsProvider::clearRoundGameEvents() {
    roundTally_ = {};
    notifyListeners();
}

void AchievementsProvider::markAllAchievementsAsSeen() {
    for (Achievement& achievement : achievements_.achievements) achievement.isNew = false;
    notifyListeners();
}

void AchievementsProvider::updateRoundAchievementsProgress() {
    const RoundTally& round = roundTally_;
    for (Achievement& achievement : achievements_.achievements) {
        // A complete achievement never changes again, and is never new again.
        if (achievement.isComplete()) continue;
        const std::int64_t earned = achievement.data->progressFrom(round);
        // With progress 8, a target of 10 and 5 earned, the result is 10 and the achievement is
        // marked new below.
        if (earned > 0)
            achievement.progress = std::min<std::int64_t>(achievement.progress + earned, achievement.data->target);
        if (achievement.isComplete()) achievement.isNew = true;
    }
    notifyListeners();
}

void AchievementsProvider::markAchievementAsSeen(const Achievement& achievement) {
    auto& list = achievements_.achievements;
    // Matches by the data's value, not by the entry's address, so a copy of the achievement will
    // do.
    auto found =
        std::find_if(list.begin(), list.end(), [&](const Achievement& a) { return *a.data == *achievement.data; });
    if (found != list.end()) found->isNew = false;
    notifyListeners();
}

void AchievementsProvider::updateAchievements(const Achievements& saved) {
    achievements_.updateWith(saved);
    notifyListeners();
}

}  // namespace vorrald
