/*
 * Resolves an event tree in one go, then applies it with pauses in between. Each dispatch holds an
 * InFlight for its whole run, which tells the owner when the pipeline becomes busy and idle.
 * Handlers may dispatch again from inside a tree, so several dispatches can be under way together.
 */
#include "round/event_pipeline.h"

#include "async/detached.h"
#include "model/applied_effect.h"
#include "model/game_state.h"

namespace vorrald {

// Counts one dispatch from its start to its end, however it ends.
class EventPipeline::InFlight {
public:
    explicit InFlight(EventPipeline& pipeline) : pipeline_(pipeline) {
        // The old count is compared, so only the step from 0 to 1 reports a beginning; a dispatch
        // nested in a handler goes from 1 to 2.
        if (pipeline_.inFlight_++ == 0) pipeline_.parts_.owner.dispatchesBegan();
        pipeline_.parts_.owner.pipelineChanged();
    }
    ~InFlight() {
        if (--pipeline_.inFlight_ == 0) pipeline_.parts_.owner.dispatchesSettled();
        pipeline_.parts_.owner.pipelineChanged();
    }
    // A copy would lower the count a second time when destroyed.
    InFlight(const InFlight&) = delete;
    InFlight& operator=(const InFlight&) = delete;

private:
    EventPipeline& pipeline_;
};

EventPipeline::EventPipeline(Parts parts) : parts_(std::move(parts)) {}

// Sub-events are resolved where they stand: a resolver sees only the event it resolves, so
// resolving a sub-event never changes its parent's lists.
EventPtr EventPipeline::resolveTree(EventPtr event, Rng& draws) {
    // A resolver may answer with a different event, so the walk below follows the lists of the
    // result, not of the event passed in.
    EventPtr resolved = chain_.resolve(std::move(event), parts_.rules, parts_.state, draws);
    for (const std::vector<EventPtr>* list : {&resolved->preEventList(), &resolved->postEventList()})
        for (std::size_t i = 0; i < list->size(); ++i) {
            const EventPtr& sub = (*list)[i];
            EventPtr subResolved = resolveTree(sub, draws);
            if (subResolved != sub) resolved->replaceSubEvent(sub, std::move(subResolved));
        }
    return resolved;
}

EventPtr EventPipeline::resolve(EventPtr event) {
    // Collected afresh for each tree, since pieces and effects may have changed since the last
    // one.
    chain_.collect(parts_.state.board);
    return resolveTree(std::move(event), parts_.state.turnRng());
}

Task<EventPtr> EventPipeline::dispatch(EventPtr event) {
    // Lives in the coroutine's frame across the wait, so the count holds until the tree is applied
    // or an exception unwinds it.
    InFlight counted(*this);
    EventPtr resolved = resolve(std::move(event));
    co_await handleEvent(resolved);
    co_return resolved;
}

void EventPipeline::startDispatch(EventPtr event) {
    startDetached(dispatch(std::move(event)), parts_.logger, parts_.logSource);
}

Task<void> EventPipeline::handleEvent(EventPtr event) {
    // The pause comes before the pre-events too: an event with one pre-event is applied after two
    // pauses, its own and that of the pre-event.
    co_await parts_.scheduler.sleep(eventPause);
    for (const EventPtr& pre : event->preEventList()) co_await handleEvent(pre);

    // Asking first saves building the text when debug records are not wanted.
    if (parts_.logger.wants(LogLevel::debug))
        parts_.logger.log(LogLevel::debug, "handleEvent [" + event->toString() + "]", parts_.logSource);
    // The order matters: listeners and the record see the board before the change, the
    // controller's handler sees it after.
    stream_.publish(event);
    co_await parts_.owner.recordHandledEvent(event);
    co_await event->acceptEventHandler(parts_.stateHandler, parts_.state);
    co_await event->acceptEventHandler(parts_.controllerHandler);
    parts_.owner.pipelineChanged();

    for (const EventPtr& post : event->postEventList()) co_await handleEvent(post);
}

}  // namespace vorrald
