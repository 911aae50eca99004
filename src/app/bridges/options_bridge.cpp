#include "bridges/options_bridge.h"

#include "app_root.h"

namespace vorrald {

OptionsBridge::OptionsBridge(OptionsProvider& options, QObject* parent) : QObject(parent), options_(options) {
    listener_ = options_.addListener([this] { Q_EMIT changed(); });
}

OptionsBridge::~OptionsBridge() { options_.removeListener(listener_); }

OptionsBridge* OptionsBridge::create(QQmlEngine*, QJSEngine*) { return AppRoot::singleton(&AppRoot::options); }

}  // namespace vorrald
