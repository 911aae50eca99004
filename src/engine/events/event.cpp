/*
 * Manages the two lists of events attached to an event: joining them into a copy, appending to
 * either, and swapping one entry.
 */
#include "events/event.h"

#include <algorithm>
#include <stdexcept>

namespace vorrald {

std::vector<EventPtr> Event::subEvents() const {
    std::vector<EventPtr> all;
    all.reserve(pre_.size() + post_.size());
    all.insert(all.end(), pre_.begin(), pre_.end());
    all.insert(all.end(), post_.begin(), post_.end());
    return all;
}

void Event::addPreEvents(const std::vector<EventPtr>& events) { pre_.insert(pre_.end(), events.begin(), events.end()); }

void Event::addPostEvents(const std::vector<EventPtr>& events) {
    post_.insert(post_.end(), events.begin(), events.end());
}

EventPtr Event::replaceSubEvent(const EventPtr& old, EventPtr replacement) {
    for (auto* list : {&pre_, &post_}) {
        const auto found = std::find(list->begin(), list->end(), old);
        // Overwriting in place keeps the entry's position, so the order in which sub-events are
        // applied stays the same.
        if (found != list->end()) {
            *found = replacement;
            return replacement;
        }
    }
    // A null `old` is written as "null", since it has no toString to call.
    throw std::logic_error("Cannot replace " + (old ? old->toString() : std::string("null")) +
                           ": it is not a sub-event of " + toString());
}

}  // namespace vorrald
