/*
 * Writes achievement progress as JSON and reads it back. Reading checks and limits each entry,
 * collects them in a temporary list, then merges that list into a fresh collection.
 */
#include "profile/achievements_json.h"

#include <algorithm>
#include <stdexcept>

#include "content/achievement_data_service.h"

namespace vorrald {

SaveJson achievementsToJson(const Achievements& achievements) {
    // Explicitly an array, so that an empty collection is written as [] and not as null.
    SaveJson list = SaveJson::array();
    for (const Achievement& achievement : achievements.achievements)
        list.push_back(SaveJson{{"data", achievement.data->name}, {"progress", achievement.progress}});
    return SaveJson{{"achievements", std::move(list)}};
}

Achievements achievementsFromJson(const SaveJson& json, const std::string& path) {
    const SaveObject object(json, path);
    const SaveJson& list = object.array("achievements");
    const auto& catalogue = AchievementDataService::instance();
    Achievements saved;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const SaveObject entry(list[i], object.pathOf("achievements") + "[" + std::to_string(i) + "]");
        const std::string& name = entry.string("data");
        const AchievementData* data = nullptr;
        try {
            // The catalogue reports an unknown name with invalid_argument, which becomes a format
            // error that gives the entry's path.
            data = &catalogue.getAchievementData(name);
        } catch (const std::invalid_argument&) {
            throw SaveFormatError(entry.pathOf("data") + ": no achievement is called \"" + name.substr(0, 64) + "\"");
        }
        // With a target of 10, a stored 25 becomes 10 and a stored -3 becomes 0.
        const std::int64_t progress = std::clamp<std::int64_t>(entry.integer("progress"), 0, data->target);
        saved.achievements.push_back({data, progress, false});
    }
    Achievements merged = Achievements::fresh();
    merged.updateWith(saved);
    return merged;
}

}  // namespace vorrald
