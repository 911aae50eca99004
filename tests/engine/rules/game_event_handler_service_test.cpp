/*
 * Applies single events to a freshly set up round and checks what changed in the pieces, the
 * board, the queue and the counters. The handler waits on a virtual clock, so pauses are measured
 * exactly and without real delay. Most tests go through apply, which runs the event to its end and
 * returns the time taken; the end-of-turn test drives the clock itself to look at the state in the
 * middle of the pause. Events are applied alone, without the follow-up events a real game would
 * send.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <memory>
#include <vector>

#include "async/detached.h"
#include "async/virtual_scheduler.h"
#include "content/effects.h"
#include "content/enemy_pieces.h"
#include "content/player_family_pieces.h"
#include "model/applied_effect.h"
#include "model/game_state.h"
#include "rules/game_event_handler_service.h"
#include "rules/new_round.h"
#include "support/recording_logger.h"

namespace vorrald {
namespace {

using namespace std::chrono_literals;
using testing::RecordingLogger;

// Sets the flag only after the awaited task has ended normally; if that task throws, the flag
// stays false. The flag is held by pointer, so the caller's variable must outlive the coroutine.
Task<void> markWhenDone(Task<void> task, bool* done) {
    co_await std::move(task);
    *done = true;
}

// The state handler on a round's state (the King at (0, 0)), on its own virtual clock.
class StateHandler : public ::testing::Test {
protected:
    // Declared before handler, which is constructed from it and uses its clock for pauses.
    VirtualScheduler scheduler;
    RecordingLogger logger;
    GameState state;
    GameEventHandlerService handler{scheduler};

    StateHandler() { setUpNewRound(state); }

    void TearDown() override { EXPECT_TRUE(logger.messages(LogLevel::error).empty()); }

    // Applies one event to the state and returns how long that took on the clock.
    Duration apply(EventPtr event) {
        // Taken before the event starts, so the difference at the end is the virtual time spent
        // until the scheduler ran out of work. An event without a pause gives 0ms, an end of turn
        // 200ms.
        const Duration start = scheduler.now();
        bool done = false;
        startDetached(markWhenDone(handler.handleEvent(event, state), &done), logger, "test");
        scheduler.runUntilIdle();
        EXPECT_TRUE(done);
        return scheduler.now() - start;
    }

    // Goes through the handler instead of calling the board directly, so the piece also joins the
    // turn queue. A piece made with BoardPiece::create alone is in neither.
    BoardPiecePtr added(const PieceData& kind, Coord coord) {
        auto piece = BoardPiece::create(kind, coord);
        apply(std::make_shared<BoardAddPieceEvent>(piece));
        return piece;
    }
};

TEST_F(StateHandler, DamageIsAbsorbedByTheShieldFirstAndHitPointsStopAtZero) {
    struct Case {
        int shield, hp, amount;
        int shieldAfter, hpAfter;
    };
    // In the first case the shield of 3 takes 3 of the 5 damage and the other 2 bring hp from 4 to
    // 2. A hit of 9 on 4 hp stops at 0, and a hit of 0 leaves both values alone.
    const std::vector<Case> cases{
        {3, 4, 5, 0, 2}, {3, 4, 2, 1, 4}, {3, 4, 3, 0, 4}, {0, 4, 9, 0, 0}, {0, 0, 1, 0, 0}, {2, 4, 0, 2, 4},
    };
    for (const Case& c : cases) {
        // Never placed on the board: damage is applied to the piece the event carries.
        auto rook = BoardPiece::create(kind<PlayerRook1PieceData>(), {1, 0});
        rook->shield = c.shield;
        rook->hp = c.hp;
        EXPECT_EQ(apply(std::make_shared<DamagePieceEvent>(nullptr, rook, c.amount)), 0ms);
        EXPECT_EQ(rook->shield, c.shieldAfter) << c.shield << "/" << c.hp << " hit by " << c.amount;
        EXPECT_EQ(rook->hp, c.hpAfter) << c.shield << "/" << c.hp << " hit by " << c.amount;
    }
}

TEST_F(StateHandler, HealingStopsAtMaxHp) {
    auto snake = BoardPiece::create(kind<PlayerSnake1PieceData>(), {1, 0});  // maxHp 3
    snake->hp = 1;
    apply(std::make_shared<HealPieceEvent>(snake, 1));
    EXPECT_EQ(snake->hp, 2);
    // From 2, healing by 5 would reach 7; the cap of 3 cuts it off.
    apply(std::make_shared<HealPieceEvent>(snake, 5));
    EXPECT_EQ(snake->hp, 3);
    snake->maxHp = 7;  // a maxHp raised above the kind's is what counts
    apply(std::make_shared<HealPieceEvent>(snake, 10));
    EXPECT_EQ(snake->hp, 7);
}

TEST_F(StateHandler, RankUpChangesTheKindOnlyAndResetsExperience) {
    auto snake = BoardPiece::create(kind<PlayerSnake1PieceData>(), {1, 0});
    snake->hp = 2;
    snake->xp = 2;
    apply(std::make_shared<RankUpEvent>(snake));
    EXPECT_EQ(snake->data, &kind<PlayerSnake2PieceData>());
    EXPECT_EQ(snake->hp, 2);
    EXPECT_EQ(snake->maxHp, 3) << "the new rank's maxHp is not taken";
    EXPECT_EQ(snake->xp, 0);

    // With no further rank to take, the experience is kept as well: it stays at 2 instead of being
    // reset.
    auto hydra = BoardPiece::create(kind<PlayerSnake3PieceData>(), {2, 0});
    hydra->xp = 2;
    apply(std::make_shared<RankUpEvent>(hydra));
    EXPECT_EQ(hydra->data, &kind<PlayerSnake3PieceData>()) << "the last rank stays";
    EXPECT_EQ(hydra->xp, 2);

    // An enemy kind is left as it is by the same event.
    auto frog = BoardPiece::create(kind<EnemyFrogPieceData>(), {3, 0});
    apply(std::make_shared<RankUpEvent>(frog));
    EXPECT_EQ(frog->data, &kind<EnemyFrogPieceData>());
}

TEST_F(StateHandler, EffectStrengthNeverFallsBelowZero) {
    const auto rook = added(kind<PlayerRook1PieceData>(), {1, 0});
    struct Case {
        int strength;
        bool increment;
        int after;
    };
    for (const Case c : {Case{1, false, 0}, Case{0, false, 0}, Case{0, true, 1}, Case{4, false, 3}}) {
        const auto effect = AppliedEffect::create(kind<RegrowthEffectData>(), rook, rook, c.strength);
        // Replaces the whole list, so each case starts with exactly one effect and the size check
        // can tell whether reaching strength 0 took it off.
        rook->effects = {effect};
        if (c.increment)
            apply(std::make_shared<IncrementEffectStrengthEvent>(effect));
        else
            apply(std::make_shared<DecrementEffectStrengthEvent>(effect));
        EXPECT_EQ(effect->strength, c.after) << c.strength << (c.increment ? " + 1" : " - 1");
        EXPECT_EQ(rook->effects.size(), 1u) << "removal is the controller's reaction, not the handler's";
    }
}

TEST_F(StateHandler, RemoveEffectTakesTheFirstOfTheSameKind) {
    const auto rook = added(kind<PlayerRook1PieceData>(), {1, 0});
    const auto poison = AppliedEffect::create(kind<PoisonEffectData>(), nullptr, rook, 2);
    const auto regrowth = AppliedEffect::create(kind<RegrowthEffectData>(), rook, rook, 1);
    // Poison stands first, so simply dropping the front entry would fail the check. The strengths
    // differ too, 1 on the piece and 9 in the event, so the match cannot depend on them.
    rook->effects = {poison, regrowth};
    // Another instance of the kind names the kind: the one on the piece goes.
    apply(std::make_shared<RemoveEffectEvent>(AppliedEffect::create(kind<RegrowthEffectData>(), rook, rook, 9)));
    EXPECT_EQ(rook->effects, (std::vector<AppliedEffectPtr>{poison}));
}

TEST_F(StateHandler, BoardGrowsAtTheStartOfAnExpandingEntryOnly) {
    // Checks the schedule the test relies on: entry 0 must be a plain one and entry 4 an expanding
    // one, or the sizes below would prove nothing.
    ASSERT_FALSE(state.turns[0]->expandsBoard);
    ASSERT_TRUE(state.turns[4]->expandsBoard);

    apply(std::make_shared<BeginTurnEvent>());
    EXPECT_EQ(state.board.size, 7);
    EXPECT_FALSE(state.isPlanning);
    EXPECT_FALSE(state.kingCanMove);

    // Jumps straight to the expanding entry; beginning a turn reads the current index, and it is
    // the end of a turn that advances it.
    state.turnIndex = 4;
    apply(std::make_shared<BeginTurnEvent>());
    EXPECT_EQ(state.board.size, 9);
}

TEST_F(StateHandler, AddingOnAnOccupiedTileChangesNothing) {
    const auto king = state.board.kingPiece();
    // A new round starts with an empty queue although the King is on the board, so he is queued by
    // hand here.
    state.queue = {king};
    const auto rook = added(kind<PlayerRook1PieceData>(), {1, 0});
    ASSERT_EQ(state.queue, (std::vector<BoardPiecePtr>{king, rook}));

    // Aims at the rook's tile. The refused piece must stay out of the queue as well, or it would
    // be due a turn without standing on the board.
    const auto intruder = BoardPiece::create(kind<EnemyFrogPieceData>(), {1, 0});
    apply(std::make_shared<BoardAddPieceEvent>(intruder));
    EXPECT_EQ(state.board.pieces(), (std::vector<BoardPiecePtr>{king, rook}));
    EXPECT_EQ(state.board.pieceAt({1, 0}), rook.get());
    EXPECT_EQ(state.queue, (std::vector<BoardPiecePtr>{king, rook}));
}

TEST_F(StateHandler, ArrivalsJoinTheQueueBySide) {
    const auto king = state.board.kingPiece();
    state.queue = {king};
    // The enemy arrives first on purpose: the rook added after it must still be queued ahead of
    // it, behind the King.
    const auto frog = added(kind<EnemyFrogPieceData>(), {3, 0});
    const auto rook = added(kind<PlayerRook1PieceData>(), {1, 0});
    EXPECT_EQ(state.queue, (std::vector<BoardPiecePtr>{king, rook, frog}));
    EXPECT_EQ(state.board.pieces(), (std::vector<BoardPiecePtr>{king, frog, rook})) << "the board keeps arrival order";

    // A speed change of 1 moves the rook one place forward, past the King.
    apply(std::make_shared<ChangePieceSpeedEvent>(rook, 1));
    EXPECT_EQ(state.queue, (std::vector<BoardPiecePtr>{rook, king, frog}));
}

TEST_F(StateHandler, EventsAboutAPieceThatLeftTheBoardChangeNothing) {
    const auto king = state.board.kingPiece();
    state.queue = {king};
    const auto rook = added(kind<PlayerRook1PieceData>(), {1, 0});
    // One removal event does three things: it takes the piece off the board, out of the queue and
    // marks it as no longer alive.
    apply(std::make_shared<BoardRemovePieceEvent>(rook));
    ASSERT_FALSE(rook->alive);
    ASSERT_EQ(state.queue, (std::vector<BoardPiecePtr>{king}));

    // Repeats the removal, then tries a move, a turn and a speed change. The rook must keep its
    // last tile (1, 0), and the turn event must make it neither active nor acted.
    apply(std::make_shared<BoardRemovePieceEvent>(rook));
    apply(std::make_shared<BoardMovePieceEvent>(rook, Coord{2, 0}));
    apply(std::make_shared<ExecutePieceTurnEvent>(rook));
    apply(std::make_shared<ChangePieceSpeedEvent>(rook, 3));
    EXPECT_EQ(rook->coord(), (Coord{1, 0}));
    EXPECT_FALSE(rook->hasActed);
    EXPECT_EQ(state.activePiece, nullptr);
    EXPECT_EQ(state.queue, (std::vector<BoardPiecePtr>{king}));
    EXPECT_EQ(state.board.pieces(), (std::vector<BoardPiecePtr>{king}));
    EXPECT_FALSE(state.board.isOccupied({2, 0}));
}

TEST_F(StateHandler, OnlyTheKingsMoveMovesTheBoardAndUsesHisMove) {
    const auto rook = added(kind<PlayerRook1PieceData>(), {1, 0});
    // An ordinary piece changes its tile while the centre and the King's right to move stay as
    // they were.
    apply(std::make_shared<BoardMovePieceEvent>(rook, Coord{2, 0}));
    EXPECT_EQ(state.board.pieceAt({2, 0}), rook.get());
    EXPECT_EQ(state.board.center, (Coord{0, 0}));
    EXPECT_TRUE(state.kingCanMove);

    apply(std::make_shared<BoardMovePieceEvent>(state.board.kingPiece(), Coord{0, 1}));
    EXPECT_EQ(state.board.center, (Coord{0, 1}));
    EXPECT_EQ(state.board.kingPiece()->coord(), (Coord{0, 1}));
    EXPECT_FALSE(state.kingCanMove);
}

TEST_F(StateHandler, EndOfTurnWaitsThenClearsTheTurnAndAdvancesTheSchedule) {
    const auto rook = added(kind<PlayerRook1PieceData>(), {1, 0});
    // Beginning the turn clears the planning and King flags, and the next event sets the active
    // piece. Without these steps the checks at the end would pass on a state that nobody had
    // reset.
    apply(std::make_shared<BeginTurnEvent>());
    apply(std::make_shared<ExecutePieceTurnEvent>(rook));
    ASSERT_EQ(state.activePiece, rook);
    ASSERT_TRUE(rook->hasActed);
    rook->shield = 3;
    // The King gets a shield too, so the loop below sees the reset reach more than the piece that
    // acted.
    state.board.kingPiece()->shield = 1;

    bool done = false;
    // Started by hand because apply runs the clock until idle and could not stop halfway through
    // the pause.
    startDetached(markWhenDone(handler.handleEvent(std::make_shared<EndTurnEvent>(), state), &done), logger, "test");
    // One millisecond short of the 200ms pause: the task is still suspended and the turn's values
    // must be untouched.
    scheduler.runUntil(199ms);
    EXPECT_FALSE(done);
    EXPECT_FALSE(state.isPlanning) << "nothing changes before the pause ends";
    EXPECT_EQ(rook->shield, 3);
    scheduler.runUntil(200ms);
    EXPECT_TRUE(done);

    EXPECT_TRUE(state.isPlanning);
    EXPECT_TRUE(state.kingCanMove);
    EXPECT_EQ(state.activePiece, nullptr);
    EXPECT_EQ(state.turnIndex, 1);
    for (const auto& piece : state.board.pieces()) {
        EXPECT_EQ(piece->shield, 0);
        EXPECT_FALSE(piece->hasActed);
    }

    // The index stays on the last valid position; one step further would point past the end of
    // turns.
    const int last = static_cast<int>(state.turns.size()) - 1;
    state.turnIndex = last;
    EXPECT_EQ(apply(std::make_shared<EndTurnEvent>()), 200ms);
    EXPECT_EQ(state.turnIndex, last) << "the final entry repeats";
}

// Strengths stack and pawns add up without a bound in the rules: sums stop at the int limits
// instead of wrapping round to the other side.
TEST_F(StateHandler, SumsStopAtTheIntLimits) {
    constexpr int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
    // A plain max + 3 would overflow a signed int, which is undefined behaviour in C++. The gain
    // has to stop at the limit, and the spend below likewise at the lowest int.
    state.pawns = most;
    apply(std::make_shared<GainPawnsEvent>(3));
    EXPECT_EQ(state.pawns, most);
    state.pawns = least;
    apply(std::make_shared<SpendPawnsEvent>(3));
    EXPECT_EQ(state.pawns, least);

    const auto rook = added(kind<PlayerRook1PieceData>(), {1, 0});
    rook->shield = most;
    apply(std::make_shared<ShieldPieceEvent>(rook, 1));
    EXPECT_EQ(rook->shield, most);
    // Adding the largest int to hp would overflow before any cap applied; the result must still be
    // maxHp.
    apply(std::make_shared<HealPieceEvent>(rook, most));
    EXPECT_EQ(rook->hp, rook->maxHp);
    // With a shield of -5, a plain amount minus shield would be max + 5, beyond the int range. The
    // hit must still end at 0 hp.
    rook->shield = -5;
    apply(std::make_shared<DamagePieceEvent>(nullptr, rook, most));
    EXPECT_EQ(rook->hp, 0);

    const auto effect = AppliedEffect::create(kind<RegrowthEffectData>(), rook, rook, most);
    apply(std::make_shared<IncrementEffectStrengthEvent>(effect));
    EXPECT_EQ(effect->strength, most);
    // Subtracting 1 from the lowest int would overflow; the floor of zero lifts the result to 0
    // instead.
    effect->strength = least;
    apply(std::make_shared<DecrementEffectStrengthEvent>(effect));
    EXPECT_EQ(effect->strength, 0);
}

TEST_F(StateHandler, PawnsMayBeSpentBelowZero) {
    // A round starts with 3 pawns, so spending 5 gives -2, and the gain of 4 then counts up from
    // the debt to 2.
    apply(std::make_shared<SpendPawnsEvent>(5));
    EXPECT_EQ(state.pawns, -2);
    apply(std::make_shared<GainPawnsEvent>(4));
    EXPECT_EQ(state.pawns, 2);
}

}  // namespace
}  // namespace vorrald
