#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QVariantMap>

#include "profile/statistics_provider.h"

namespace vorrald {

// The statistics records, for the views (QML name StatisticsProvider). Each record is a map of the
// ten counters by their save-file keys ("turnsSurvived" ... "roundsPlayed") and the usage lists
// "pieceUsage" and "effectUsage", each a list of {name, count}, largest count first (equal counts
// in the order they were first counted).
class StatisticsBridge : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantMap roundStatistics READ roundStatistics NOTIFY changed)
    Q_PROPERTY(QVariantMap bestRoundStatistics READ bestRoundStatistics NOTIFY changed)
    Q_PROPERTY(QVariantMap cumulativeStatistics READ cumulativeStatistics NOTIFY changed)

public:
    explicit StatisticsBridge(StatisticsProvider& statistics, QObject* parent = nullptr);
    ~StatisticsBridge() override;

    static QVariantMap recordView(const Statistics& record);
    static QVariantList usageView(const UsageCounts& usage);

    QVariantMap roundStatistics() const { return recordView(statistics_.roundStatistics()); }
    QVariantMap bestRoundStatistics() const { return recordView(statistics_.bestRoundStatistics()); }
    QVariantMap cumulativeStatistics() const { return recordView(statistics_.cumulativeStatistics()); }

Q_SIGNALS:
    void changed();

private:
    StatisticsProvider& statistics_;
    BaseProvider::ListenerId listener_;
};

}  // namespace vorrald
