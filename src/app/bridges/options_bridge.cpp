/*
 * Passes each notification of the options provider on to the views as `changed`.
 */
#include "bridges/options_bridge.h"


namespace vorrald {

OptionsBridge::OptionsBridge(OptionsProvider& options, QObject* parent) : QObject(parent), options_(options) {
    listener_ = Subscription::to(options_, [this] { Q_EMIT changed(); });
}

}  // namespace vorrald
