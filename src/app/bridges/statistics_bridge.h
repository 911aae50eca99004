/*
 * Gives QML the provider's records as read-only values, with one changed() signal for all of them.
 */
#pragma once

#include <QObject>
#include <QQmlEngine>

#include "bridges/record_views.h"
#include "profile/statistics_provider.h"
#include "util/subscription.h"

namespace vorrald {

// The statistics records, for the views (QML name StatisticsProvider).
class StatisticsBridge : public QObject {
    Q_OBJECT
    Q_PROPERTY(vorrald::StatisticsRecord roundStatistics READ roundStatistics NOTIFY changed)
    Q_PROPERTY(vorrald::StatisticsRecord bestRoundStatistics READ bestRoundStatistics NOTIFY changed)
    Q_PROPERTY(vorrald::StatisticsRecord cumulativeStatistics READ cumulativeStatistics NOTIFY changed)

public:
    explicit StatisticsBridge(StatisticsProvider& statistics, QObject* parent = nullptr);

    // Each read converts the record anew and sorts both usages again. The result is a copy that
    // does not follow the provider, so bindings rely on changed() to read it again.
    StatisticsRecord roundStatistics() const { return StatisticsRecord(statistics_.roundStatistics()); }
    StatisticsRecord bestRoundStatistics() const { return StatisticsRecord(statistics_.bestRoundStatistics()); }
    StatisticsRecord cumulativeStatistics() const { return StatisticsRecord(statistics_.cumulativeStatistics()); }

Q_SIGNALS:
    void changed();

private:
    // Held by reference, so the provider must outlive the bridge.
    StatisticsProvider& statistics_;
    Subscription listener_;
};

}  // namespace vorrald
