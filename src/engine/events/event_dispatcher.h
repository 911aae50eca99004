#pragma once

#include "async/task.h"
#include "events/event.h"

namespace vorrald {

// Somewhere to send an event to be resolved and applied: rules that answer an applied event with
// another one take this rather than the round that owns the pipeline.
class EventDispatcher {
public:
    // Completes with the resolved event once its whole tree has been applied.
    virtual Task<EventPtr> dispatch(EventPtr event) = 0;

protected:
    ~EventDispatcher() = default;
};

}  // namespace vorrald
