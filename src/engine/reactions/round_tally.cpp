/*
 * Counts handled events into a tally by double dispatch. add wraps the tally in a visitor, the
 * event's accept picks the overload for its kind, and that overload changes the figures. Kinds
 * that do not matter to the tally fall to empty overloads.
 */
#include "reactions/round_tally.h"

#include "events/events.h"
#include "model/piece_lookups.h"

namespace vorrald {

namespace {

// Ignores every kind; the tally overrides the few it counts.
class PassingVisitor : public EventVisitor {
public:
#define VORRALD_PASS_EVENT(Kind) \
    void visit(const std::shared_ptr<Kind>&) override {}
    VORRALD_EVENT_KINDS(VORRALD_PASS_EVENT)
#undef VORRALD_PASS_EVENT

protected:
    ~PassingVisitor() = default;
};

// The using declaration keeps the inherited empty overloads visible, which the ones declared here
// would otherwise hide.
class TallyVisitor final : public PassingVisitor {
public:
    explicit TallyVisitor(RoundTally& tally) : tally(tally) {}
    using PassingVisitor::visit;
    RoundTally& tally;

    void visit(const std::shared_ptr<GameLoseEvent>&) override { tally.roundsLost = 1; }
    void visit(const std::shared_ptr<GameWinEvent>&) override { tally.roundsWon = 1; }
    void visit(const std::shared_ptr<EndTurnEvent>&) override { ++tally.turnsEnded; }
    void visit(const std::shared_ptr<SpendPawnsEvent>& event) override { tally.pawnsSpent += event->amount; }

    void visit(const std::shared_ptr<DamagePieceEvent>& event) override {
        if (!event->target->isPlayerPiece()) tally.damageToEnemies += event->amount;
    }

    void visit(const std::shared_ptr<KillPieceEvent>& event) override {
        if (event->target->isPlayerPiece()) return;
        ++tally.enemiesKilled;
        // The source may be null, so it is tested first. A kill by the King raises both counters.
        if (event->source && isKing(*event->source)) ++tally.enemiesKilledByKing;
    }
};

}  // namespace

void RoundTally::add(const EventPtr& event) {
    TallyVisitor visitor(*this);
    event->accept(visitor);
}

// Starts from zeros and does not descend into sub-events, so the list must hold them as entries of
// their own.
RoundTally RoundTally::of(const std::vector<EventPtr>& events) {
    RoundTally tally;
    for (const auto& event : events) tally.add(event);
    return tally;
}

}  // namespace vorrald
