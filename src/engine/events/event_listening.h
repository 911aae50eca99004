#pragma once

#include <string>

#include "events/event_handler.h"
#include "util/listeners.h"
#include "util/logger.h"
#include "util/subscription.h"

namespace vorrald {

// Hands every event published on `stream` to `handler` until the subscription ends. What a handler
// returns is started at once: one that waits runs on past the event, and a failure is logged on
// behalf of `source`. Both `stream` and `handler` must outlive the subscription.
Subscription handEventsTo(Broadcast<EventPtr>& stream, EventHandler<>& handler, Logger& logger, std::string source);

}  // namespace vorrald
