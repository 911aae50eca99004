#include "bridges/achievements_bridge.h"

#include <algorithm>

#include "catalog/kind_catalog.h"

namespace vorrald {

AchievementsBridge::AchievementsBridge(AchievementsProvider& achievements, QObject* parent)
    : QObject(parent), achievements_(achievements) {
    listener_ = achievements_.addListener([this] { Q_EMIT changed(); });
}

AchievementsBridge::~AchievementsBridge() { achievements_.removeListener(listener_); }

QVariantMap AchievementsBridge::achievementView(const Achievement& achievement) {
    const AchievementData& data = *achievement.data;
    return {{"name", QString::fromStdString(data.name)},
            {"badgeText", QString::fromStdString(data.badgeText)},
            {"description", QVariant::fromValue(data.description)},
            {"icon", KindCatalog::icon(data.buildGraphic().glyph)},
            {"target", data.target},
            {"progress", qint64(achievement.progress)},
            {"isComplete", achievement.isComplete()},
            {"isNew", achievement.isNew},
            // A yes-or-no achievement has nothing to count towards.
            {"hasProgressBar", data.target >= 2},
            {"progressFraction", std::clamp(double(achievement.progress) / double(std::max(1, data.target)), 0.0, 1.0)},
            {"progressLabel", QStringLiteral("%1 / %2").arg(achievement.progress).arg(data.target)}};
}

QString AchievementsBridge::completionLabelOf(std::size_t complete, std::size_t total) {
    // In whole numbers, so that no rounding error of the fraction drops a percent.
    const std::size_t percent = total == 0 ? 0 : complete * 100 / total;
    return QString::number(percent) + u'%';
}

QVariantList AchievementsBridge::achievements() const {
    QVariantList list;
    for (const Achievement& achievement : achievements_.achievements().achievements) list.push_back(achievementView(achievement));
    return list;
}

QVariantList AchievementsBridge::newAchievements() const {
    QVariantList list;
    for (const Achievement& achievement : achievements_.achievements().achievements)
        if (achievement.isNew) list.push_back(achievementView(achievement));
    return list;
}

QString AchievementsBridge::completionLabel() const {
    const auto& list = achievements_.achievements().achievements;
    const auto complete = std::count_if(list.begin(), list.end(), [](const Achievement& a) { return a.isComplete(); });
    return completionLabelOf(std::size_t(complete), list.size());
}

bool AchievementsBridge::isAllComplete() const {
    const auto& list = achievements_.achievements().achievements;
    return std::all_of(list.begin(), list.end(), [](const Achievement& a) { return a.isComplete(); });
}

const Achievement* AchievementsBridge::find(const QString& name) const {
    const std::string key = name.toStdString();
    for (const Achievement& achievement : achievements_.achievements().achievements)
        if (achievement.data->name == key) return &achievement;
    return nullptr;
}

QVariantMap AchievementsBridge::achievement(const QString& name) const {
    const Achievement* found = find(name);
    return found ? achievementView(*found) : QVariantMap{};
}

void AchievementsBridge::markAchievementAsSeen(const QString& name) {
    if (const Achievement* found = find(name)) achievements_.markAchievementAsSeen(*found);
}

QString AchievementsBridge::selectAchievement(const QString& name, const QString& selected) {
    markAchievementAsSeen(name);
    return name == selected ? QString() : name;
}

}  // namespace vorrald
