#include "bridges/options_bridge.h"


namespace vorrald {

OptionsBridge::OptionsBridge(OptionsProvider& options, QObject* parent) : QObject(parent), options_(options) {
    listener_ = options_.addListener([this] { Q_EMIT changed(); });
}

OptionsBridge::~OptionsBridge() { options_.removeListener(listener_); }

}  // namespace vorrald
