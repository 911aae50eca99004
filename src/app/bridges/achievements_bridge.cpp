/*
 * Turns the provider's achievements into view values for QML and passes each of its notifications
 * on as `changed`. Nothing is cached: lists, label and lookups are worked out from the provider at
 * each read. Both actions find the achievement by name first, and the provider makes the change.
 */
#include "bridges/achievements_bridge.h"

#include <algorithm>

namespace vorrald {

AchievementsBridge::AchievementsBridge(AchievementsProvider& achievements, QObject* parent)
    : QObject(parent), achievements_(achievements) {
    listener_ = Subscription::to(achievements_, [this] { Q_EMIT changed(); });
}

// For example, 29 of 100 gives 2900 / 100 = 29, where 0.29 * 100 in floating point falls just
// below 29 and would be cut to 28. Truncation also means 199 of 200 shows 99%, so 100% appears
// only when all are complete. An empty collection gives 0%.
QString AchievementsBridge::completionLabelOf(std::size_t complete, std::size_t total) {
    // In whole numbers, so that no rounding error of the fraction drops a percent.
    const std::size_t percent = total == 0 ? 0 : complete * 100 / total;
    return QString::number(percent) + u'%';
}

QList<AchievementView> AchievementsBridge::achievements() const {
    QList<AchievementView> list;
    for (const Achievement& achievement : achievements_.achievements().achievements) list.push_back(AchievementView::of(achievement));
    return list;
}

QList<AchievementView> AchievementsBridge::newAchievements() const { return newAchievementsOf(achievements_.achievements()); }

QList<AchievementView> AchievementsBridge::newAchievementsOf(const Achievements& achievements) {
    QList<AchievementView> list;
    for (const Achievement& achievement : achievements.achievements)
        if (achievement.isNew) list.push_back(AchievementView::of(achievement));
    return list;
}

QString AchievementsBridge::completionLabel() const {
    const auto& list = achievements_.achievements().achievements;
    const auto complete = std::count_if(list.begin(), list.end(), [](const Achievement& a) { return a.isComplete(); });
    return completionLabelOf(std::size_t(complete), list.size());
}

// True for an empty collection, although the label then reads 0%.
bool AchievementsBridge::isAllComplete() const {
    const auto& list = achievements_.achievements().achievements;
    return std::all_of(list.begin(), list.end(), [](const Achievement& a) { return a.isComplete(); });
}

// The result points into the provider's own list, so use it at once and don't keep it across a
// change.
const Achievement* AchievementsBridge::find(const QString& name) const {
    const std::string key = name.toStdString();
    for (const Achievement& achievement : achievements_.achievements().achievements)
        if (achievement.data->name == key) return &achievement;
    return nullptr;
}

AchievementView AchievementsBridge::achievement(const QString& name) const {
    const Achievement* found = find(name);
    return found ? AchievementView::of(*found) : AchievementView{};
}

void AchievementsBridge::markAchievementAsSeen(const QString& name) {
    if (const Achievement* found = find(name)) achievements_.markAchievementAsSeen(*found);
}

// The mark goes even when the press clears the selection: pressing "A" while "A" is selected
// returns "", while pressing it with "B" selected returns "A".
QString AchievementsBridge::selectAchievement(const QString& name, const QString& selected) {
    markAchievementAsSeen(name);
    return name == selected ? QString() : name;
}

}  // namespace vorrald
