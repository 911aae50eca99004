#include "bridges/statistics_bridge.h"

namespace vorrald {

StatisticsBridge::StatisticsBridge(StatisticsProvider& statistics, QObject* parent) : QObject(parent), statistics_(statistics) {
    listener_ = statistics_.addListener([this] { Q_EMIT changed(); });
}

StatisticsBridge::~StatisticsBridge() { statistics_.removeListener(listener_); }

}  // namespace vorrald
