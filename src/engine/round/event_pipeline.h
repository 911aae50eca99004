#pragma once

#include <string>
#include <vector>

#include "async/scheduler.h"
#include "async/task.h"
#include "events/event_handler.h"
#include "events/event_resolver.h"
#include "round/resolver_chain.h"
#include "util/listeners.h"
#include "util/logger.h"

namespace vorrald {

class GameState;

// What the round controller does around the pipeline's work.
class PipelineOwner {
public:
    // The first dispatch has started (nothing was in flight): the round is running.
    virtual void dispatchesBegan() = 0;
    // The last dispatch in flight has ended: the round is idle again.
    virtual void dispatchesSettled() = 0;
    // Something may have changed: tell the screens.
    virtual void pipelineChanged() = 0;
    // Every event, just before the handlers apply it (the round's event log).
    virtual Task<void> recordHandledEvent(EventPtr event) = 0;

protected:
    ~PipelineOwner() = default;
};

// Sends events through the rules and applies them. A dispatch first resolves the whole tree, depth
// first: the event passes the kinds of the board pieces (board order), then the effects on those
// pieces, then the core rules; each sub-event is resolved the same way and put in its parent's
// place. Resolution only reads the state (it may draw from the round's random stream) and never
// waits, so every resolver of a tree sees the board as it was before the tree. Then the tree is applied depth first
// (pre-events, the event, post-events) with a pause before every event, through the state handler and then the
// controller's handler.
//
// When a resolver or handler throws, the rest of that tree is not applied; the in-flight count
// still drops (so the round goes idle again and the screens are told), and the error reaches
// whoever awaits the dispatch, or the log for a dispatch started without awaiting.
class EventPipeline {
public:
    static constexpr Duration eventPause{50};

    struct Parts {
        GameState& state;
        Scheduler& scheduler;
        Logger& logger;
        const RulesResolver& rules;
        EventHandler<GameState&>& stateHandler;
        EventHandler<>& controllerHandler;
        PipelineOwner& owner;
        // The class name that log records carry.
        std::string logSource = "GameProvider";
    };

    explicit EventPipeline(Parts parts);
    EventPipeline(const EventPipeline&) = delete;
    EventPipeline& operator=(const EventPipeline&) = delete;

    // Resolves and applies the event; completes with the resolved root, after its whole tree has
    // been applied.
    Task<EventPtr> dispatch(EventPtr event);
    // Starts a dispatch without awaiting it; it runs up to its first pause at once.
    void startDispatch(EventPtr event);
    // Every event at the moment it is applied (before its state change).
    Broadcast<EventPtr>& gameEventStream() { return stream_; }
    // Dispatches started and not yet completed.
    int inFlight() const { return inFlight_; }

private:
    class InFlight;
    // Resolves the event tree.
    EventPtr resolve(EventPtr event);
    EventPtr resolveTree(EventPtr event, Rng& draws);
    // Applies one resolved event with its pre- and post-events.
    Task<void> handleEvent(EventPtr event);

    Parts parts_;
    // Reused by every dispatch: a tree is resolved at once, before anything waits.
    ResolverChain chain_;
    Broadcast<EventPtr> stream_;
    int inFlight_ = 0;
};

}  // namespace vorrald
