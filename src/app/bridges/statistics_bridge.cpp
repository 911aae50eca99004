/*
 * Passes each notification of the statistics provider on to QML as changed().
 */
#include "bridges/statistics_bridge.h"

namespace vorrald {

StatisticsBridge::StatisticsBridge(StatisticsProvider& statistics, QObject* parent) : QObject(parent), statistics_(statistics) {
    listener_ = Subscription::to(statistics_, [this] { Q_EMIT changed(); });
}

}  // namespace vorrald
