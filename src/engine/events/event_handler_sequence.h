#pragma once

#include <cstddef>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "events/event_handler.h"

namespace vorrald {

// One handler made of several: every event goes to each part in the order given, and a part starts
// only once the one before it has finished with the event. The parts' own classes are known here,
// so a part that does not act on a kind is skipped when the sequence is compiled, and a part that
// does is called directly. A coroutine frame is made only when a part waits and a later part still
// acts on the event; the event is copied only for a part that a later one follows.
template <class... Parts>
class EventHandlerSequence final : public EventHandler<> {
public:
    explicit EventHandlerSequence(Parts&... parts) : parts_(parts...) {}

#define VORRALD_HANDLE_IN_SEQUENCE(Kind)                                                                           \
    struct Kind##Operation {                                                                                       \
        template <class Part>                                                                                      \
        static constexpr bool actsOn =                                                                             \
            !std::is_same_v<decltype(&Part::handle##Kind), Task<void> (EventHandler<>::*)(std::shared_ptr<Kind>)>; \
        template <class Part>                                                                                      \
        static Task<void> apply(Part& part, std::shared_ptr<Kind> event) {                                         \
            return part.handle##Kind(std::move(event));                                                            \
        }                                                                                                          \
    };                                                                                                             \
    Task<void> handle##Kind(std::shared_ptr<Kind> event) override {                                                \
        return runFrom<Kind##Operation, 0>(std::move(event));                                                      \
    }
    VORRALD_EVENT_KINDS(VORRALD_HANDLE_IN_SEQUENCE)
#undef VORRALD_HANDLE_IN_SEQUENCE

private:
    template <std::size_t I>
    using PartAt = std::tuple_element_t<I, std::tuple<Parts...>>;

    template <class Operation, std::size_t I>
    static constexpr bool anyActsFrom() {
        if constexpr (I == sizeof...(Parts))
            return false;
        else
            return Operation::template actsOn<PartAt<I>> || anyActsFrom<Operation, I + 1>();
    }

    template <class Operation, std::size_t I, class Kind>
    Task<void> runFrom(std::shared_ptr<Kind> event) {
        if constexpr (I == sizeof...(Parts)) {
            return {};
        } else if constexpr (!Operation::template actsOn<PartAt<I>>) {
            return runFrom<Operation, I + 1>(std::move(event));
        } else if constexpr (!anyActsFrom<Operation, I + 1>()) {
            return Operation::apply(std::get<I>(parts_), std::move(event));
        } else {
            Task<void> task = Operation::apply(std::get<I>(parts_), event);
            if (!task.valid()) return runFrom<Operation, I + 1>(std::move(event));
            return finish<Operation, I + 1>(std::move(task), std::move(event));
        }
    }

    template <class Operation, std::size_t I, class Kind>
    Task<void> finish(Task<void> waiting, std::shared_ptr<Kind> event) {
        co_await std::move(waiting);
        co_await runFrom<Operation, I>(std::move(event));
    }

    std::tuple<Parts&...> parts_;
};

}  // namespace vorrald
