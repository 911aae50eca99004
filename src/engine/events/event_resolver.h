#pragma once

#include <tuple>
#include <type_traits>

#include "events/events.h"

namespace vorrald {

// Rewrites events before they are applied; resolving never changes anything, hence const. An implementer overrides the
// kinds it reacts to: it attaches pre- or post-events and returns the event, or returns a different event (a
// `VoidEvent` to cancel it). Every other kind passes unchanged: its operation returns null, which costs a resolver
// chain no copy of the event for each resolver that does not react. The context is the implementer's choice: the
// round's state for the core rules, the piece for a piece kind, the applied effect for an effect kind.
template <class... Context>
class EventResolver {
public:
    virtual ~EventResolver() = default;

    // The event as this resolver leaves it: the event itself or the one that replaces it.
    virtual EventPtr resolveEvent(const EventPtr& event, Context... context) const {
        EventPtr resolved = event->acceptEventResolver(*this, context...);
        return resolved ? resolved : event;
    }

#define VORRALD_RESOLVE_EVENT(Kind) \
    virtual EventPtr resolve##Kind(const std::shared_ptr<Kind>&, Context...) const { return nullptr; }
    VORRALD_EVENT_KINDS(VORRALD_RESOLVE_EVENT)
#undef VORRALD_RESOLVE_EVENT

    // The operation of the event's own kind, chosen by overload: for callers that already hold
    // the event as its kind and pass it to many resolvers. Null when the event passes unchanged.
#define VORRALD_RESOLVE_AS(Kind)                                                       \
    EventPtr resolveAs(const std::shared_ptr<Kind>& event, Context... context) const { \
        return resolve##Kind(event, context...);                                       \
    }
    VORRALD_EVENT_KINDS(VORRALD_RESOLVE_AS)
#undef VORRALD_RESOLVE_AS

    // The event kinds this resolver may change: every kind, unless `knowOwnClass` narrowed them to
    // the operations its class overrides. A chain of many resolvers (every piece on the board)
    // calls only those that may react to an event.
    EventKindSet resolvedKinds() const { return resolvedKinds_; }

    // Called once on the one instance of a kind class (see `kind`), which is an `Own`.
    template <class Own>
    void knowOwnClass() {
        static_assert(std::is_base_of_v<EventResolver, Own>);
        resolvedKinds_ = 0;
#define VORRALD_NOTE_OVERRIDE(Kind)                                                              \
    if (!std::is_same_v<decltype(&Own::resolve##Kind), decltype(&EventResolver::resolve##Kind)>) \
        resolvedKinds_ |= eventKindBit<Kind>;
        VORRALD_EVENT_KINDS(VORRALD_NOTE_OVERRIDE)
#undef VORRALD_NOTE_OVERRIDE
    }

private:
    EventKindSet resolvedKinds_ = ~EventKindSet{0};
};

namespace detail {
template <class... Context>
class ResolverVisit final : public EventVisitor {
public:
    ResolverVisit(const EventResolver<Context...>& resolver, Context... context)
        : resolver_(resolver), context_(context...) {}
    EventPtr result;

#define VORRALD_VISIT_RESOLVE(Kind)                                                                       \
    void visit(const std::shared_ptr<Kind>& event) override {                                             \
        result = std::apply([&](auto&&... c) { return resolver_.resolve##Kind(event, c...); }, context_); \
    }
    VORRALD_EVENT_KINDS(VORRALD_VISIT_RESOLVE)
#undef VORRALD_VISIT_RESOLVE

private:
    const EventResolver<Context...>& resolver_;
    std::tuple<Context...> context_;
};
}  // namespace detail

class GameState;
class Rng;

// The core rules' resolver: it reads the round's state and draws from the round's random stream,
// the one thing that resolution may change.
using RulesResolver = EventResolver<const GameState&, Rng&>;

template <class... Context>
EventPtr Event::acceptEventResolver(const EventResolver<Context...>& resolver,
                                    std::type_identity_t<Context>... context) {
    detail::ResolverVisit<Context...> visit(resolver, context...);
    accept(visit);
    return std::move(visit.result);
}

}  // namespace vorrald
