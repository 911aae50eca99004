#pragma once

#include "events/event_dispatcher.h"
#include "events/event_handler.h"

namespace vorrald {

// The rules that answer an applied event with another dispatch, which must see the state the first
// one left: a piece with no hit points left dies; an added effect acts at once (instant kinds) and
// what stays on the piece is announced as updated; a changed strength is announced, and a strength
// worn down to 0 removes the effect; a piece that joins the board gets its instant turn.
class FollowUpRules final : public EventHandler<> {
public:
    explicit FollowUpRules(EventDispatcher& dispatcher) : dispatcher_(dispatcher) {}

    Task<void> handleBoardAddPieceEvent(std::shared_ptr<BoardAddPieceEvent> event) override;
    Task<void> handleDamagePieceEvent(std::shared_ptr<DamagePieceEvent> event) override;
    Task<void> handleAddEffectEvent(std::shared_ptr<AddEffectEvent> event) override;
    Task<void> handleIncrementEffectStrengthEvent(std::shared_ptr<IncrementEffectStrengthEvent> event) override;
    Task<void> handleDecrementEffectStrengthEvent(std::shared_ptr<DecrementEffectStrengthEvent> event) override;

private:
    EventDispatcher& dispatcher_;
};

}  // namespace vorrald
