#pragma once

#include <vector>

#include "events/event_resolver.h"

namespace vorrald {

// Passes an event through resolvers in list order, each receiving the previous one's result.
template <class... Context>
EventPtr resolveEventWith(const std::vector<const EventResolver<Context...>*>& resolvers, EventPtr event,
                          std::type_identity_t<Context>... context) {
    for (const auto* resolver : resolvers) event = resolver->resolveEvent(event, context...);
    return event;
}

}  // namespace vorrald
