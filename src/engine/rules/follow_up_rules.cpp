#include "rules/follow_up_rules.h"

#include "model/applied_effect.h"
#include "model/piece.h"

namespace vorrald {

Task<void> FollowUpRules::handleBoardAddPieceEvent(std::shared_ptr<BoardAddPieceEvent> event) {
    co_await dispatcher_.dispatch(makeEvent<InstantBoardPieceEvent>(event->piece));
}

// Only a hit that leaves no hit points kills; the shield has already taken its share.
Task<void> FollowUpRules::handleDamagePieceEvent(std::shared_ptr<DamagePieceEvent> event) {
    if (event->target->hp < 1) co_await dispatcher_.dispatch(makeEvent<KillPieceEvent>(event->source, event->target));
}

// Instant kinds act (and remove themselves) while the InstantEffectEvent is resolved; what is
// still on the piece afterwards is announced as updated.
Task<void> FollowUpRules::handleAddEffectEvent(std::shared_ptr<AddEffectEvent> event) {
    const EffectData& effect = *event->effectData;
    if (auto applied = firstEffectOfKind(event->target->effects, effect))
        co_await dispatcher_.dispatch(makeEvent<InstantEffectEvent>(event->source, event->target, std::move(applied)));
    if (auto remaining = firstEffectOfKind(event->target->effects, effect))
        co_await dispatcher_.dispatch(makeEvent<UpdateEffectEvent>(std::move(remaining)));
}

Task<void> FollowUpRules::handleIncrementEffectStrengthEvent(std::shared_ptr<IncrementEffectStrengthEvent> event) {
    co_await dispatcher_.dispatch(makeEvent<UpdateEffectEvent>(event->effect));
}

Task<void> FollowUpRules::handleDecrementEffectStrengthEvent(std::shared_ptr<DecrementEffectStrengthEvent> event) {
    if (event->effect->strength > 0)
        co_await dispatcher_.dispatch(makeEvent<UpdateEffectEvent>(event->effect));
    else
        co_await dispatcher_.dispatch(makeEvent<RemoveEffectEvent>(event->effect));
}

}  // namespace vorrald
