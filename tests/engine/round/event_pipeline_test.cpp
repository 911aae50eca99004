/*
 * These tests send small event trees through an EventPipeline on a virtual clock and check what
 * was handled, in which order and at what time. Test rules attach sub-events or replace an event,
 * a test state handler changes the board or throws, and the fixture acts as both the pipeline's
 * owner and its second handler. A tree is resolved in full when its dispatch starts. Its events
 * are then applied one by one, with a 50 ms pause for each, so handlers see nothing until the
 * scheduler runs.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "async/detached.h"
#include "async/virtual_scheduler.h"
#include "content/player_family_pieces.h"
#include "model/game_state.h"
#include "round/event_pipeline.h"
#include "rules/new_round.h"
#include "support/recording_logger.h"

namespace vorrald {
namespace {

using namespace std::chrono_literals;
using testing::RecordingLogger;

// The pawn amount serves as a label: it selects the rule in TreeRules and identifies the event in
// the recorded lists.
std::shared_ptr<GainPawnsEvent> labelled(int label) { return std::make_shared<GainPawnsEvent>(label); }

// Rules of the tests' own: a root labelled 100 gets pre-event 1 (with its own post-event 2) and
// post-event 3; label 7 is cancelled by a VoidEvent that carries post-event 8; a root labelled
// 500 carries `fanOut` post-events.
class TreeRules final : public RulesResolver {
public:
    int fanOut = 0;
    // Mutable because the resolve methods are const and this one has to note what it saw.
    mutable std::vector<Coord> seenRookCoords;

    EventPtr resolveGainPawnsEvent(const std::shared_ptr<GainPawnsEvent>& event, const GameState&,
                                   Rng&) const override {
        // Sub-events pass through here too, which is how event 1 gets its own post-event 2. Labels
        // without a case are leaves and come back unchanged.
        switch (event->amount) {
            case 100:
                event->addPreEvent(labelled(1));
                event->addPostEvents({labelled(3)});
                break;
            case 1: event->addPostEvent(labelled(2)); break;
            case 7: {
                // The replacement carries its own post-event, so a cancelled event can still have
                // consequences.
                auto cancelled = std::make_shared<VoidEvent>();
                cancelled->addPostEvent(labelled(8));
                return cancelled;
            }
            case 50: event->addPostEvent(labelled(7)); break;
            case 500:
                // The label 1000 has no case above, so these children do not grow further and the
                // tree has fanOut + 1 events.
                for (int i = 0; i < fanOut; ++i) event->addPostEvent(labelled(1000));
                break;
        }
        return event;
    }
    EventPtr resolveBoardMovePieceEvent(const std::shared_ptr<BoardMovePieceEvent>& event, const GameState&,
                                        Rng&) const override {
        // The damage follows the move when applied, but it is resolved while the rook still stands
        // on its old square.
        event->addPostEvent(std::make_shared<DamagePieceEvent>(nullptr, event->piece, 1));
        return event;
    }
    EventPtr resolveDamagePieceEvent(const std::shared_ptr<DamagePieceEvent>& event, const GameState&,
                                     Rng&) const override {
        seenRookCoords.push_back(event->target->asBoardPiece()->coord());
        return event;
    }
};

// A state handler of the tests' own: moves pieces and throws where told to.
class TestStateHandler final : public EventHandler<GameState&> {
public:
    // The labels used here are positive, so -1 makes no event fail.
    int failOn = -1;
    Task<void> handleBoardMovePieceEvent(std::shared_ptr<BoardMovePieceEvent> event, GameState& state) override {
        state.board.movePiece(*event->piece, event->coord);
        co_return;
    }
    Task<void> handleGainPawnsEvent(std::shared_ptr<GainPawnsEvent> event, GameState&) override {
        // The state handler runs before the fixture's handler, so an event that fails here never
        // reaches the handled list.
        if (event->amount == failOn) throw std::runtime_error("handler failed");
        co_return;
    }
};

class Fixture : public ::testing::Test, public PipelineOwner, public EventHandler<> {
protected:
    VirtualScheduler scheduler;
    RecordingLogger logger;
    GameState state;
    TreeRules rules;
    TestStateHandler stateHandler;
    // Built from references to the members above, so it must stay declared after them: members are
    // initialised in declaration order.
    EventPipeline pipeline{{state, scheduler, logger, rules, stateHandler, *this, *this}};

    std::vector<std::string> journal;  // what the owner and the handler saw, in order
    std::vector<int> handled;
    std::vector<int> published;
    std::vector<int> recorded;
    int changes = 0;
    int sequentialDispatches = 0;

    void SetUp() override {
        setUpNewRound(state);
        state.setTurnRng(Rng(1));
        pipeline.gameEventStream().listen([this](const EventPtr& e) {
            // Other event types pass through the stream as well and are skipped, since they have
            // no label to record.
            if (auto* gain = dynamic_cast<GainPawnsEvent*>(e.get())) published.push_back(gain->amount);
        });
    }

    void dispatchesBegan() override { journal.push_back("running"); }
    void dispatchesSettled() override { journal.push_back("idle"); }
    void pipelineChanged() override { ++changes; }
    Task<void> recordHandledEvent(EventPtr event) override {
        if (auto* gain = dynamic_cast<GainPawnsEvent*>(event.get())) recorded.push_back(gain->amount);
        co_return;
    }

    Task<void> handleGainPawnsEvent(std::shared_ptr<GainPawnsEvent> event) override {
        handled.push_back(event->amount);
        co_return;
    }
    Task<void> handleVoidEvent(std::shared_ptr<VoidEvent>) override {
        // A VoidEvent has no label, so 0 marks its place in the order.
        handled.push_back(0);
        co_return;
    }
    // Plays like the turn walk: one dispatch after another from inside a handler.
    Task<void> handleTurnEvent(std::shared_ptr<TurnEvent>) override {
        // The turn event's own dispatch is still in flight while these run, so the count does not
        // fall to zero between them.
        for (int i = 0; i < sequentialDispatches; ++i)
            co_await pipeline.dispatch(std::make_shared<ExecuteNextPieceTurnEvent>());
    }
};

TEST_F(Fixture, SingleEventIsHandledOnceAfterThePauseLoggedAndPublished) {
    pipeline.startDispatch(labelled(4));
    // startDispatch runs up to the first pause before it returns, so the owner already knows of
    // the dispatch while nothing has been handled.
    EXPECT_EQ(pipeline.inFlight(), 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"running"}));
    EXPECT_TRUE(handled.empty());

    scheduler.runUntilIdle();
    EXPECT_EQ(scheduler.now(), 50ms);
    EXPECT_EQ(handled, (std::vector<int>{4}));
    EXPECT_EQ(published, (std::vector<int>{4}));
    EXPECT_EQ(recorded, (std::vector<int>{4}));
    EXPECT_EQ(pipeline.inFlight(), 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"running", "idle"}));
    ASSERT_EQ(logger.records.size(), 1u);
    EXPECT_EQ(logger.records[0].message, "handleEvent [GainPawnsEvent]");
    EXPECT_EQ(logger.records[0].source, "GameProvider");
    EXPECT_EQ(changes, 3) << "start, the handled event, end";
}

TEST_F(Fixture, TreeIsAppliedPreEventsFirstThenTheEventThenPostEvents) {
    EventPtr root;
    // The lambda is a coroutine, so it takes references as parameters instead of captures:
    // captures live in the lambda object, not in the coroutine's frame.
    auto run = [](EventPipeline& p, EventPtr& out) -> Task<void> { out = co_await p.dispatch(labelled(100)); };
    startDetached(run(pipeline, root), logger, "Test");
    scheduler.runUntilIdle();

    // Event 1 completes with its own post-event 2 before the root is handled, so a sub-event's
    // whole subtree comes before its parent's next step.
    EXPECT_EQ(handled, (std::vector<int>{1, 2, 100, 3}));
    EXPECT_EQ(published, handled);
    EXPECT_EQ(scheduler.now(), 4 * 50ms) << "every event costs one pause";
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->preEvents().size(), 1u);
    EXPECT_EQ(root->postEvents().size(), 1u);
    EXPECT_EQ(pipeline.inFlight(), 0);
}

TEST_F(Fixture, VoidEventReturnedForASubEventIsHandledInItsPlace) {
    pipeline.startDispatch(labelled(50));
    scheduler.runUntilIdle();
    EXPECT_EQ(handled, (std::vector<int>{50, 0, 8})) << "7 is replaced by the VoidEvent and its post-event";
}

// The rook moves from (1, 0) to (2, 0), and the damage hangs on that move as a post-event. Seeing
// (1, 0) proves the whole tree is resolved before its first event is applied.
TEST_F(Fixture, ResolutionSeesTheBoardAsItWasBeforeTheTree) {
    const auto rook = BoardPiece::create(kind<PlayerRook1PieceData>(), {1, 0});
    state.board.addPiece(rook);
    pipeline.startDispatch(std::make_shared<BoardMovePieceEvent>(rook, Coord{2, 0}));
    scheduler.runUntilIdle();
    EXPECT_EQ(rules.seenRookCoords, (std::vector<Coord>{{1, 0}})) << "the damage was resolved before the move";
    EXPECT_EQ(rook->coord(), (Coord{2, 0}));
    EXPECT_EQ(state.board.pieceAt({2, 0}), rook.get());
}

TEST_F(Fixture, TwoDispatchesInterleaveAndTheRoundStaysRunningUntilBothEnd) {
    pipeline.startDispatch(labelled(100));  // four events
    // An event's pause comes before its pre-events. At 60 ms the root's pause is over but event 1
    // is still waiting for its own, which ends at 100 ms, so nothing has been handled yet.
    scheduler.runUntil(60ms);
    pipeline.startDispatch(labelled(5));
    EXPECT_EQ(pipeline.inFlight(), 2);
    scheduler.runUntilIdle();
    // Event 5 starts at 60 ms and is due at 110 ms, between 1 and 2. The root needs no further
    // pause after event 2, so 100 follows at 150 ms and 3 at 200 ms.
    EXPECT_EQ(handled, (std::vector<int>{1, 5, 2, 100, 3})) << "1 at 100 ms, 5 at 110 ms, 2 at 150 ms";
    EXPECT_EQ(journal, (std::vector<std::string>{"running", "idle"}));
}

// Event 2 is a post-event of pre-event 1, so its failure also prevents the root and event 3 from
// being applied. The exception reaches the awaiting caller, and the dispatch is still counted as
// ended.
TEST_F(Fixture, AFailingHandlerStopsItsTreeButLeavesTheCounterConsistent) {
    stateHandler.failOn = 2;
    std::string error;
    auto run = [](EventPipeline& p, std::string& out) -> Task<void> {
        try {
            co_await p.dispatch(labelled(100));
        } catch (const std::runtime_error& e) {
            out = e.what();
        }
    };
    startDetached(run(pipeline, error), logger, "Test");
    scheduler.runUntilIdle();
    EXPECT_EQ(error, "handler failed");
    EXPECT_EQ(handled, (std::vector<int>{1})) << "nothing after the failing event is applied";
    EXPECT_EQ(pipeline.inFlight(), 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"running", "idle"}));

    // A dispatch nobody awaits reports the error in the log instead.
    pipeline.startDispatch(labelled(100));
    scheduler.runUntilIdle();
    EXPECT_EQ(pipeline.inFlight(), 0);
    const auto errors = logger.messages(LogLevel::error);
    // One error in total: the first run caught its exception itself, so only the unawaited
    // dispatch wrote to the log.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("handler failed"), std::string::npos);
}

TEST_F(Fixture, FailingResolverAlsoSettlesTheRound) {
    class ThrowingRules final : public RulesResolver {
        EventPtr resolveGainPawnsEvent(const std::shared_ptr<GainPawnsEvent>&, const GameState&, Rng&) const override {
            throw std::logic_error("resolver failed");
        }
    } throwing;
    EventPipeline failing{{state, scheduler, logger, throwing, stateHandler, *this, *this}};
    failing.startDispatch(labelled(1));
    // The scheduler was never run. Resolution happens before the first pause, so its failure ends
    // the dispatch inside startDispatch, and the owner still gets both calls.
    EXPECT_EQ(failing.inFlight(), 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"running", "idle"}));
    EXPECT_EQ(logger.messages(LogLevel::error).size(), 1u);
}

TEST_F(Fixture, TreeOfManyEventsTakesOnePausePerEvent) {
    rules.fanOut = 100000;
    pipeline.startDispatch(labelled(500));
    scheduler.runUntilIdle();
    // The root plus its 100000 post-events.
    EXPECT_EQ(handled.size(), 100001u);
    EXPECT_EQ(scheduler.now(), 100001 * 50ms);
    EXPECT_EQ(pipeline.inFlight(), 0);
}

// Each dispatch is awaited from within the turn handler. If finishing one resumed the next on top
// of the same call stack, the depth would grow with the count and overflow.
TEST_F(Fixture, HundredThousandDispatchesFromOneHandlerStayOnAFlatStack) {
    sequentialDispatches = 100000;
    pipeline.startDispatch(std::make_shared<TurnEvent>());
    scheduler.runUntilIdle();
    // The extra pause belongs to the turn event that contains the loop.
    EXPECT_EQ(scheduler.now(), 100001 * 50ms);
    EXPECT_EQ(pipeline.inFlight(), 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"running", "idle"}));
}

}  // namespace
}  // namespace vorrald
