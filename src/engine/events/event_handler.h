#pragma once

#include <tuple>

#include "async/task.h"
#include "events/events.h"

namespace vorrald {

// Applies resolved events. An implementer overrides the kinds it acts on; the others complete at
// once. Operations take the event by value: they may be coroutines, and a reference would not
// survive their first wait. One that never waits returns a completed task (`return {};`).
template <class... Context>
class EventHandler {
public:
    virtual ~EventHandler() = default;

    Task<void> handleEvent(const EventPtr& event, Context... context) {
        return event->acceptEventHandler(*this, context...);
    }

#define VORRALD_HANDLE_EVENT(Kind) \
    virtual Task<void> handle##Kind(std::shared_ptr<Kind>, Context...) { return {}; }
    VORRALD_EVENT_KINDS(VORRALD_HANDLE_EVENT)
#undef VORRALD_HANDLE_EVENT
};

namespace detail {
template <class... Context>
class HandlerVisit final : public EventVisitor {
public:
    HandlerVisit(EventHandler<Context...>& handler, Context... context) : handler_(handler), context_(context...) {}
    Task<void> result;

#define VORRALD_VISIT_HANDLE(Kind)                                                                      \
    void visit(const std::shared_ptr<Kind>& event) override {                                           \
        result = std::apply([&](auto&&... c) { return handler_.handle##Kind(event, c...); }, context_); \
    }
    VORRALD_EVENT_KINDS(VORRALD_VISIT_HANDLE)
#undef VORRALD_VISIT_HANDLE

private:
    EventHandler<Context...>& handler_;
    std::tuple<Context...> context_;
};
}  // namespace detail

template <class... Context>
Task<void> Event::acceptEventHandler(EventHandler<Context...>& handler, std::type_identity_t<Context>... context) {
    detail::HandlerVisit<Context...> visit(handler, context...);
    accept(visit);
    return std::move(visit.result);
}

}  // namespace vorrald
