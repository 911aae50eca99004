#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "events/event_handler.h"

namespace vorrald {

// One handler made of several: every event goes to each part in the order given, and a part starts
// only once the one before it has finished with the event. Parts that never wait cost no coroutine
// frame here; a frame is made only from the first part that returns a task to await.
template <class... Context>
class EventHandlerSequence final : public EventHandler<Context...> {
public:
    using Part = EventHandler<Context...>;

    explicit EventHandlerSequence(std::vector<Part*> parts) : parts_(std::move(parts)) {}

#define VORRALD_HANDLE_IN_SEQUENCE(Kind)                                                \
    Task<void> handle##Kind(std::shared_ptr<Kind> event, Context... context) override { \
        return run<Kind>(&Part::handle##Kind, std::move(event), context...);            \
    }
    VORRALD_EVENT_KINDS(VORRALD_HANDLE_IN_SEQUENCE)
#undef VORRALD_HANDLE_IN_SEQUENCE

private:
    template <class Kind>
    using Operation = Task<void> (Part::*)(std::shared_ptr<Kind>, Context...);

    template <class Kind>
    Task<void> run(Operation<Kind> operation, std::shared_ptr<Kind> event, Context... context) {
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            Task<void> task = (parts_[i]->*operation)(event, context...);
            if (task.valid()) return finish<Kind>(std::move(task), i + 1, operation, std::move(event), context...);
        }
        return {};
    }

    template <class Kind>
    Task<void> finish(Task<void> waiting, std::size_t next, Operation<Kind> operation, std::shared_ptr<Kind> event,
                      Context... context) {
        co_await std::move(waiting);
        for (; next < parts_.size(); ++next) co_await (parts_[next]->*operation)(event, context...);
    }

    std::vector<Part*> parts_;
};

}  // namespace vorrald
