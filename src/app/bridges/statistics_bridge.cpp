#include "bridges/statistics_bridge.h"

#include <algorithm>


namespace vorrald {

StatisticsBridge::StatisticsBridge(StatisticsProvider& statistics, QObject* parent) : QObject(parent), statistics_(statistics) {
    listener_ = statistics_.addListener([this] { Q_EMIT changed(); });
}

StatisticsBridge::~StatisticsBridge() { statistics_.removeListener(listener_); }

QVariantList StatisticsBridge::usageView(const UsageCounts& usage) {
    std::vector<UsageCounts::Entry> entries = usage.entries();
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    QVariantList list;
    for (const auto& [name, count] : entries)
        list.push_back(QVariantMap{{"name", QString::fromStdString(name)}, {"count", qint64(count)}});
    return list;
}

QVariantMap StatisticsBridge::recordView(const Statistics& record) {
    QVariantMap view;
    for (const StatisticsCounter& counter : statisticsCounters)
        view.insert(QString::fromLatin1(counter.name.data(), qsizetype(counter.name.size())), qint64(record.*counter.field));
    view.insert("pieceUsage", usageView(record.pieceUsage));
    view.insert("effectUsage", usageView(record.effectUsage));
    return view;
}

}  // namespace vorrald
