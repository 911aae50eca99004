#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "async/task.h"
#include "events/event_kinds.h"

namespace vorrald {

template <class... Context>
class EventResolver;
template <class... Context>
class EventHandler;

// Every change of a round. An event's own fields are fixed when it is built; resolvers only attach
// pre-events (applied before it) and post-events (applied after it), so each event is the root of
// a tree. Events have identity: list searches compare addresses.
class Event : public std::enable_shared_from_this<Event> {
public:
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    virtual ~Event() = default;

    std::vector<EventPtr> preEvents() const { return pre_; }
    std::vector<EventPtr> postEvents() const { return post_; }
    // The pre-events followed by the post-events, as they are now.
    std::vector<EventPtr> subEvents() const;

    // Views without a copy, for the pipeline's walk over a resolved tree.
    const std::vector<EventPtr>& preEventList() const { return pre_; }
    const std::vector<EventPtr>& postEventList() const { return post_; }

    void addPreEvents(const std::vector<EventPtr>& events);
    void addPostEvents(const std::vector<EventPtr>& events);
    void addPreEvent(EventPtr event) { append(pre_, std::move(event)); }
    void addPostEvent(EventPtr event) { append(post_, std::move(event)); }

    // Puts `replacement` in the place of the first `old` of the pre-event list, or else of the
    // post-event list; fails when `old` is in neither. Returns `replacement`.
    EventPtr replaceSubEvent(const EventPtr& old, EventPtr replacement);

    // The resolver's operation for this event's kind: null when it lets the event pass unchanged.
    template <class... Context>
    EventPtr acceptEventResolver(const EventResolver<Context...>& resolver, std::type_identity_t<Context>... context);
    template <class... Context>
    Task<void> acceptEventHandler(EventHandler<Context...>& handler, std::type_identity_t<Context>... context);

    virtual void accept(EventVisitor& visitor) = 0;
    // The class name of the kind, for example "BeginTurnEvent".
    virtual std::string_view kindName() const = 0;
    // The text form used in the developer log.
    virtual std::string toString() const { return std::string(kindName()); }

protected:
    Event() = default;

private:
    // A list that gets one sub-event usually gets a few more: room for them comes at once.
    static void append(std::vector<EventPtr>& list, EventPtr event) {
        if (list.capacity() == 0) list.reserve(4);
        list.push_back(std::move(event));
    }

    std::vector<EventPtr> pre_;
    std::vector<EventPtr> post_;
};

// Base of every event kind: supplies its visitor call and its name.
template <class Kind>
class EventOf : public Event {
public:
    void accept(EventVisitor& visitor) final { visitor.visit(std::static_pointer_cast<Kind>(shared_from_this())); }
    std::string_view kindName() const final { return eventKindName<Kind>; }
};

// A new event of a kind, as the base pointer that event lists hold.
template <class Kind, class... Args>
EventPtr makeEvent(Args&&... args) {
    return std::make_shared<Kind>(std::forward<Args>(args)...);
}

}  // namespace vorrald
