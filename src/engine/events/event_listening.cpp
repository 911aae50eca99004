#include "events/event_listening.h"

#include <utility>

#include "async/detached.h"

namespace vorrald {

Subscription handEventsTo(Broadcast<EventPtr>& stream, EventHandler<>& handler, Logger& logger, std::string source) {
    return Subscription::to(stream, [&handler, &logger, source = std::move(source)](const EventPtr& event) {
        // Events the handler leaves alone give no task: no frame to start for them.
        if (Task<void> handled = handler.handleEvent(event); handled.valid())
            startDetached(std::move(handled), logger, source);
    });
}

}  // namespace vorrald
