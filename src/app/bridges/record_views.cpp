/*
 * Turns profile records into plain values for QML. UsageList::of sorts a usage tally, and
 * StatisticsRecord calls it for both of its usages, keeping the remaining counters in a copy of
 * the record that is searched by key. AchievementView::of works out label, fraction and flags at
 * once, so the views need no arithmetic.
 */
#include "bridges/record_views.h"

#include <algorithm>

namespace vorrald {

UsageList UsageList::of(const UsageCounts& usage) {
    std::vector<UsageCounts::Entry> sorted = usage.entries();
    // A stable sort keeps equal counts in the order of entries(): 3, 5, 3 becomes 5, the first 3,
    // the second 3.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    UsageList list;
    list.entries.reserve(qsizetype(sorted.size()));
    for (const auto& [name, count] : sorted) list.entries.push_back({QString::fromStdString(name), double(count)});
    return list;
}

UsageCounts UsageList::counts() const {
    UsageCounts counts;
    for (const UsageEntry& entry : entries) counts.set(entry.name.toStdString(), std::int64_t(entry.count));
    return counts;
}

StatisticsRecord::StatisticsRecord(const Statistics& record)
    : counters_(record), pieceUsage_(UsageList::of(record.pieceUsage)), effectUsage_(UsageList::of(record.effectUsage)) {
    // The usage travels as the sorted lists alone.
    counters_.pieceUsage = {};
    counters_.effectUsage = {};
}

double StatisticsRecord::counter(const QString& key) const {
    for (const StatisticsCounter& counter : statisticsCounters)
        if (key == QLatin1String(counter.name.data(), qsizetype(counter.name.size()))) return double(counters_.*counter.field);
    return 0;
}

// `achievement.data` must not be null. The fraction divides by at least 1, so a target of 0 is no
// division by zero, and it is clamped while the label is not: 25 of 20 gives 1.0 but "25 / 20".
AchievementView AchievementView::of(const Achievement& achievement) {
    const AchievementData& data = *achievement.data;
    return {.name = QString::fromStdString(data.name),
            .badgeText = QString::fromStdString(data.badgeText),
            .description = {data.description},
            .icon = KindCatalog::iconOf(data.buildGraphic().glyph),
            .target = data.target,
            .progress = double(achievement.progress),
            .isComplete = achievement.isComplete(),
            .isNew = achievement.isNew,
            // A yes-or-no achievement has nothing to count towards.
            .hasProgressBar = data.target >= 2,
            .progressFraction = std::clamp(double(achievement.progress) / double(std::max(1, data.target)), 0.0, 1.0),
            .progressLabel = QStringLiteral("%1 / %2").arg(achievement.progress).arg(data.target)};
}

}  // namespace vorrald
