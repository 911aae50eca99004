/*
 * Checks the rules a round enforces through its GameProvider: which actions are open, what a
 * refused action leaves alone, and how dispatched events change the state. Actions and events
 * start work that waits on the world's scheduler, so a test looks once right after the call, then
 * settles the session or steps the scheduler and looks again. The tests built on the fixture share
 * one started round, and many write straight into its state to reach a situation without playing
 * to it. Such writes bypass the events, so cached moves stay as they were until updatePieceMoves
 * runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "async/detached.h"
#include "content/effects.h"
#include "content/enemy_pieces.h"
#include "content/piece_data_service.h"
#include "content/player_family_pieces.h"
#include "content/player_special_pieces.h"
#include "model/applied_effect.h"
#include "model/piece_lookups.h"
#include "round/headless_round.h"
#include "support/recording_logger.h"

namespace vorrald {
namespace {

using testing::RecordingLogger;
using S = GameMetaState;

// A round started on a fixed seed, on the virtual clock with silent audio; every published event
// is counted so a test can tell that nothing was dispatched.
class Round : public ::testing::Test {
protected:
    // Declaration order matters here: the world is built on the logger, the session on the world,
    // and the two references below are taken from the session. Destruction runs the other way, so
    // the session goes first.
    RecordingLogger logger;
    HeadlessWorld world{logger};
    HeadlessRound session{world};
    GameProvider& game = session.game();
    GameState& state = game.state();
    int published = 0;

    void SetUp() override {
        // Listening starts before the round does, so the events of the start are counted too; the
        // reset at the end of SetUp takes them out again.
        game.gameEventStream().listen([this](const EventPtr&) { ++published; });
        session.start(7);
        // A fatal failure here makes GoogleTest skip the test body, so every fixture test can rely
        // on starting from an idle round.
        ASSERT_EQ(session.meta().state(), S::idle);
        published = 0;
    }

    // Runs after each fixture test, so an error logged by detached work fails the test even when
    // its own expectations hold.
    void TearDown() override { EXPECT_TRUE(logger.messages(LogLevel::error).empty()); }

    // Puts a piece on the board the way the rules do, and lets it settle.
    BoardPiecePtr add(const PieceData& kind, Coord coord) {
        // The caller gets the same object that the event carries, so later changes to its hit
        // points, shield or coordinate can be read from the returned pointer.
        auto piece = BoardPiece::create(kind, coord);
        startDetached(game.dispatchEvent(std::make_shared<BoardAddPieceEvent>(piece)), logger, "test");
        session.settle();
        return piece;
    }

    // Writes the slot directly: nothing is paid, no event is published, and a piece already there
    // is replaced. The slot must be a valid index, since a negative one would turn into a huge
    // unsigned number.
    InventoryPiecePtr stored(const PieceData& kind, int slot) {
        auto piece = InventoryPiece::create(kind, slot);
        state.inventory.slots[static_cast<std::size_t>(slot)] = piece;
        return piece;
    }

    const BoardPiecePtr& king() const { return state.board.kingPiece(); }
};

TEST(RoundStart, InitializeLeavesOnlyTheKingAFreshShopAndClearedBookkeeping) {
    RecordingLogger logger;
    HeadlessWorld world{logger};
    // Left over from an earlier round in the same profile.
    world.statistics.incrementPiecesKilled();
    world.achievements.addRoundGameEvent(std::make_shared<GameLoseEvent>());

    HeadlessRound session{world};
    GameProvider& game = session.game();
    // Calls initialize itself instead of session.start, so that the state can be seen while
    // loading is still under way.
    startDetached(game.initialize(11), logger, "test");
    EXPECT_EQ(session.meta().state(), S::initializing) << "loading lasts until the first shop is rolled";
    session.settle();

    const GameState& state = game.state();
    ASSERT_EQ(state.queue.size(), 1u);
    EXPECT_TRUE(isKing(*state.queue[0]));
    EXPECT_EQ(state.pawns, 3);
    EXPECT_EQ(state.shop.openSlots, 2);

    const auto& kinds = PieceDataService::instance();
    const auto& specials = kinds.specialPieces;
    // Fatal checks, because the lines below dereference both offers.
    ASSERT_NE(state.shop.slots[0], nullptr);
    ASSERT_NE(state.shop.slots[1], nullptr);
    // The two open slots differ in what they offer: slot 0 holds one of the special kinds, slot 1
    // a kind of rank 0. Other tests take slot 1 when they need an offer that can still be
    // promoted.
    EXPECT_NE(std::find(specials.begin(), specials.end(), state.shop.slots[0]->data), specials.end());
    EXPECT_GT(state.shop.slots[0]->data->asPlayerKind()->cost, 0);
    EXPECT_EQ(state.shop.slots[1]->data->asPlayerKind()->rank, 0);
    EXPECT_GT(state.shop.slots[1]->data->asPlayerKind()->cost, 0);
    EXPECT_EQ(state.shop.slots[0]->slot, 0);
    EXPECT_EQ(state.shop.slots[1]->slot, 1);
    for (std::size_t slot = 2; slot < Shop::slotCount; ++slot) EXPECT_EQ(state.shop.slots[slot], nullptr);

    // The kill recorded before the start separates the two records: the round's own statistics go
    // back to their raw values, while the cumulative count keeps its 1.
    EXPECT_EQ(world.statistics.roundStatistics(), Statistics::raw());
    EXPECT_EQ(world.statistics.cumulativeStatistics().piecesKilled, 1);
    EXPECT_EQ(world.achievements.roundTally(), RoundTally{});
    EXPECT_EQ(session.meta().state(), S::idle);
    EXPECT_EQ(game.inFlight(), 0);
    EXPECT_EQ(game.getMovesOf(state.board.kingPiece()).size(), 24u);
    EXPECT_EQ(game.getPiecePlacementCoords().size(), 8u) << "the King spawns on his eight neighbours";
    EXPECT_TRUE(logger.messages(LogLevel::error).empty());
}

TEST(RoundStart, TheSameSeedRollsTheSameFirstShop) {
    // Every call builds a new logger, world and session, so the seed is the only thing that can
    // make two results differ. An empty slot becomes a null entry, which means the comparison also
    // covers how many slots are filled.
    auto firstShop = [](std::uint32_t seed) {
        RecordingLogger logger;
        HeadlessWorld world{logger};
        HeadlessRound session{world};
        session.start(seed);
        std::vector<const PieceData*> kinds;
        for (const auto& piece : session.game().state().shop.slots) kinds.push_back(piece ? piece->data : nullptr);
        return kinds;
    };
    // Two seeds may happen to roll the same shop, so one difference among the six is enough. Seed
    // 1 is compared with itself and can't set the flag.
    bool anyDiffers = false;
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        EXPECT_EQ(firstShop(seed), firstShop(seed)) << seed;
        anyDiffers = anyDiffers || firstShop(seed) != firstShop(1);
    }
    EXPECT_TRUE(anyDiffers) << "the seed has to matter";
}

TEST_F(Round, CanUpgradeShopByLevelAndPawns) {
    struct Case {
        int level;
        int pawns;
        bool allowed;
    };
    // The pairs stand on both sides of each price: 3 pawns at level 0, 9 at level 1, 18 at level
    // 2. At level 3 even 100 pawns are refused, so the level itself closes the upgrade.
    for (const Case c : {Case{0, 3, true}, Case{0, 2, false}, Case{1, 8, false}, Case{1, 9, true}, Case{2, 18, true},
                         Case{2, 17, false}, Case{3, 100, false}}) {
        state.shop.level = c.level;
        state.pawns = c.pawns;
        EXPECT_EQ(game.canUpgradeShop(), c.allowed) << "level " << c.level << ", pawns " << c.pawns;
    }
}

TEST_F(Round, CanPlacePieceOnlyOnAFreeSpawnTileWithAKingDuringPlanning) {
    const auto fromInventory = stored(kind<PlayerRook1PieceData>(), 0);
    const ShopPiecePtr fromShop = state.shop.slots[1];
    const Coord free{1, 0};
    EXPECT_TRUE(game.canPlacePiece(free, fromInventory));
    EXPECT_TRUE(game.canPlacePiece(free, fromShop));

    // Not a Spawn target of any piece, although free and on the board.
    EXPECT_FALSE(game.canPlacePiece({3, 3}, fromInventory));
    EXPECT_FALSE(game.canPlacePiece(king()->coord(), fromInventory));
    // A board piece is never placed again.
    EXPECT_FALSE(game.canPlacePiece(free, BoardPiece::create(kind<PlayerRook1PieceData>(), free)));

    // One pawn short is the smallest shortage, so this pins the exact price. The same tile stays
    // open to the stored piece, which shows that only the price is in the way.
    state.pawns = fromShop->data->asPlayerKind()->cost - 1;
    EXPECT_FALSE(game.canPlacePiece(free, fromShop)) << "too dear";
    EXPECT_TRUE(game.canPlacePiece(free, fromInventory)) << "stored pieces are paid for";
    state.pawns = 3;

    state.isPlanning = false;
    for (const Coord c : game.getPiecePlacementCoords()) EXPECT_FALSE(game.canPlacePiece(c, fromInventory));
    // Planning is switched back on so that the last refusal below can come only from the occupied
    // tile.
    state.isPlanning = true;

    // Occupied while the move cache still lists the tile: the tile itself must be checked.
    state.board.addPiece(BoardPiece::create(kind<EnemyFrogPieceData>(), free));
    // The frog went onto the board without an event or updatePieceMoves, so the list still names
    // its tile. The assertion makes sure of that; otherwise the refusal could just mean that the
    // tile is not listed.
    const auto listed = game.getPiecePlacementCoords();
    ASSERT_NE(std::find(listed.begin(), listed.end(), free), listed.end());
    EXPECT_FALSE(game.canPlacePiece(free, fromInventory));
}

TEST_F(Round, CanPlacePieceNeedsTheKingEvenWhereAFlagReaches) {
    add(kind<PlayerFlagPieceData>(), {0, 2});
    const auto piece = stored(kind<PlayerRook1PieceData>(), 0);
    // Four tiles from the King at 0, 0, who spawns only on his neighbours, so this tile is open
    // through the Flag at 0, 2 alone.
    const Coord flagOnly{0, 4};
    EXPECT_TRUE(game.canPlacePiece(flagOnly, piece));

    state.board.removePiece(*king());
    // Removing the King directly leaves the cached moves untouched, so they are rebuilt by hand.
    // The Flag's tiles are still listed afterwards, which leaves the missing King as the reason
    // for the refusal.
    game.updatePieceMoves();
    EXPECT_FALSE(game.getPiecePlacementCoords().empty());
    EXPECT_FALSE(game.canPlacePiece(flagOnly, piece));
}

// A kind that changes in place moves no piece, yet its placement tiles come or go with it.
TEST_F(Round, PlacementTilesFollowAKindChangedInPlace) {
    const BoardPiecePtr flag = add(kind<PlayerFlagPieceData>(), {0, 2});
    const auto piece = stored(kind<PlayerRook1PieceData>(), 0);
    const Coord flagOnly{0, 4};
    // Asks for the tiles anew at each call, so the same check serves before and after every change
    // of kind.
    const auto listed = [&] {
        const auto tiles = game.getPiecePlacementCoords();
        return std::find(tiles.begin(), tiles.end(), flagOnly) != tiles.end();
    };
    ASSERT_TRUE(listed());

    // Only the kind changes; the piece keeps its identity and its coordinate. updatePieceMoves
    // therefore can't decide from positions alone that nothing has to be recomputed.
    flag->data = &kind<PlayerRook1PieceData>();
    game.updatePieceMoves();
    EXPECT_FALSE(listed()) << "a Rook spawns nothing";
    EXPECT_FALSE(game.canPlacePiece(flagOnly, piece));

    flag->data = &kind<PlayerFlagPieceData>();
    game.updatePieceMoves();
    EXPECT_TRUE(listed());
    EXPECT_TRUE(game.canPlacePiece(flagOnly, piece));
}

TEST_F(Round, CanAddPieceToInventoryMergesOnlySameKindThatCanStillPromote) {
    stored(kind<PlayerScout1PieceData>(), 0);
    const auto other = stored(kind<PlayerScout1PieceData>(), 1);
    stored(kind<PlayerScout2PieceData>(), 2);
    const auto last = stored(kind<PlayerScout3PieceData>(), 3);
    stored(kind<PlayerScout3PieceData>(), 4);
    stored(kind<PlayerFlagPieceData>(), 5);

    struct Case {
        const char* what;
        int slot;
        PiecePtr piece;
        bool allowed;
    };
    // Each case names the target slot and the piece brought to it. Refusals are kept to one cause
    // where possible: the Flag piece carries slot 0 and is tried on slot 5, so it is not refused
    // for its own slot, and the board piece has the very kind stored in slot 0.
    const std::vector<Case> cases{
        {"onto its own slot", 1, other, false},
        {"same kind and rank", 0, other, true},
        {"different rank", 2, other, false},
        {"last rank", 4, last, false},
        {"a special kind never promotes", 5, InventoryPiece::create(kind<PlayerFlagPieceData>(), 0), false},
        {"different kind", 5, other, false},
        {"below the slots", -1, other, false},
        {"past the slots", Inventory::slotCount, other, false},
        {"a board piece", 0, BoardPiece::create(kind<PlayerScout1PieceData>(), {1, 0}), false},
    };
    for (const Case& c : cases) EXPECT_EQ(game.canAddPieceToInventory(c.slot, c.piece), c.allowed) << c.what;

    // From the shop: onto a piece of its own kind, paid for.
    const ShopPiecePtr offer = state.shop.slots[1];
    // Replaces the Scout in slot 0 with a piece of the offer's kind, so the offer meets a match of
    // its own rank.
    stored(*offer->data, 0);
    EXPECT_TRUE(game.canAddPieceToInventory(0, offer));
    state.pawns = offer->data->asPlayerKind()->cost - 1;
    EXPECT_FALSE(game.canAddPieceToInventory(0, offer));
}

TEST_F(Round, MovesOfAPieceOffTheBoardAreEmpty) {
    // This piece has a coordinate but was not added to the board, so having a position is not
    // enough to have moves. Both this and a null piece give an empty list, not an exception.
    EXPECT_TRUE(game.getMovesOf(BoardPiece::create(kind<PlayerScout1PieceData>(), {0, 2})).empty());
    EXPECT_TRUE(game.getMovesOf(nullptr).empty());
}

TEST_F(Round, MoveKingClearsKingCanMoveAtOnceAndTheBoardFollowsHimOnceApplied) {
    game.moveKing({1, 0});
    // The flag falls inside the call itself, before the scheduler runs, so a second move can't
    // slip in during the pause.
    EXPECT_FALSE(state.kingCanMove);
    EXPECT_EQ(king()->coord(), (Coord{0, 0})) << "the move is applied after the pause";
    EXPECT_EQ(state.board.center, (Coord{0, 0}));
    EXPECT_EQ(session.meta().state(), S::running);

    session.settle();
    EXPECT_EQ(king()->coord(), (Coord{1, 0}));
    EXPECT_EQ(state.board.center, (Coord{1, 0}));
    EXPECT_FALSE(state.kingCanMove);
    const auto around = game.getPiecePlacementCoords();
    // 2, 0 is two tiles from the old centre and a neighbour of the new one, so it can be listed
    // only if the moves were rebuilt. 1, 0 was a neighbour before and now holds the King himself.
    EXPECT_NE(std::find(around.begin(), around.end(), Coord{2, 0}), around.end()) << "moves follow the King";
    EXPECT_EQ(std::find(around.begin(), around.end(), Coord{1, 0}), around.end());
    EXPECT_EQ(session.meta().state(), S::idle);
}

TEST_F(Round, TheKingMovesOnceAPlanningPhaseOntoAFreeTileHisMovementReaches) {
    // Turns the outcome into text so that the reason can be compared as well. Only
    // std::logic_error counts as a refusal; another exception would escape and fail the test.
    const auto refusal = [&](Coord to) {
        try {
            game.moveKing(to);
        } catch (const std::logic_error& refused) {
            return std::string(refused.what());
        }
        return std::string("moved");
    };
    const auto targets = game.kingTargets();
    EXPECT_NE(std::find(targets.begin(), targets.end(), Coord{1, 0}), targets.end());
    EXPECT_EQ(std::find(targets.begin(), targets.end(), Coord{0, 0}), targets.end()) << "his own tile";
    EXPECT_EQ(refusal({3, 3}), "moveKing is not allowed now: 3, 3 is not a free tile the King's Movement reaches");

    add(kind<PlayerRook1PieceData>(), {0, -1});
    EXPECT_FALSE(game.canMoveKing({0, -1})) << "a piece stands there";
    // 28 characters cover the fixed opening of the message, up to and including the colon; the
    // reason after it is left open.
    EXPECT_EQ(refusal({0, -1}).substr(0, 28), "moveKing is not allowed now:");
    published = 0;

    EXPECT_EQ(refusal({1, 0}), "moved");
    EXPECT_TRUE(game.kingTargets().empty());
    // The first move is accepted but not yet applied, so the King still stands beside the free
    // tile 0, 1. The refusal comes from the move already spent. The 40 characters reach just into
    // the reason.
    EXPECT_EQ(refusal({0, 1}).substr(0, 40), "moveKing is not allowed now: 0, 1 is out");
    session.settle();
    EXPECT_TRUE(game.kingTargets().empty()) << "once a planning phase";

    // Asked for, the turn cannot be asked for again, nor the King moved, before it begins.
    state.kingCanMove = true;
    game.beginTurn();
    EXPECT_FALSE(game.canBeginTurn());
    // kingCanMove was set back to true by hand, so the empty list must come from the requested
    // turn and not from the spent move.
    EXPECT_TRUE(game.kingTargets().empty());
    EXPECT_THROW(game.beginTurn(), std::logic_error);
    EXPECT_EQ(session.meta().state(), S::running);
}

// Once a turn is asked for, the shop and the board are closed until the next planning phase; the
// inventory stays usable, as on screen.
TEST_F(Round, TheShopAndPlacementsCloseOnceATurnIsAskedFor) {
    // Enough for the shop upgrade, the reroll and the offer at once, so that all four answers
    // start out true and a later false can't be a lack of pawns.
    state.pawns = 30;
    const ShopPiecePtr offer = state.shop.slots[1];
    // The answers come in a fixed order: upgrade, reroll, offer into the inventory, offer onto the
    // board.
    const auto open = [&] {
        return std::vector<bool>{game.canUpgradeShop(), game.canRerollShop(), game.canAddPieceToInventory(0, offer),
                                 game.canPlacePiece({1, 0}, offer)};
    };
    EXPECT_EQ(open(), (std::vector<bool>{true, true, true, true}));
    game.beginTurn();
    // Nothing has been run on the scheduler since beginTurn, so the closing has to happen within
    // that call.
    EXPECT_EQ(open(), (std::vector<bool>{false, false, false, false}));
    EXPECT_THROW(game.rerollShop(), std::logic_error);
    EXPECT_THROW(game.upgradeShop(), std::logic_error);
    EXPECT_THROW(game.addPieceToInventory(0, offer), std::logic_error);
    EXPECT_TRUE(game.canUpgradeInventory());
    // Steps the scheduler only until planning ends, at most ten times, so a turn that fails to
    // begin stops at the assertion below instead of looping. The same four answers are then
    // checked inside the turn.
    for (int step = 0; step < 10 && state.isPlanning; ++step) world.scheduler.runNext();
    ASSERT_FALSE(state.isPlanning) << "the turn has begun";
    EXPECT_EQ(open(), (std::vector<bool>{false, false, false, false}));
}

TEST_F(Round, NoActionOnceTheRoundIsOver) {
    game.abandon();
    ASSERT_EQ(session.meta().state(), S::lost);
    // Abandoning may publish events of its own; from here on only those of the refused actions
    // would count.
    published = 0;
    for (const auto& action : std::vector<std::function<void()>>{[&] { game.beginTurn(); }, [&] { game.rerollShop(); },
                                                                 [&] { game.abandon(); }})
        EXPECT_THROW(action(), std::logic_error);
    // Gives work that a refused action might have scheduled the chance to publish before the count
    // is read.
    session.settle();
    EXPECT_EQ(published, 0);
}

TEST_F(Round, RefusedActionsThrowAndDispatchNothing) {
    // Two pawns are one short of the 3 that a level 0 shop needs for its upgrade.
    state.pawns = 2;
    const auto piece = stored(kind<PlayerRook1PieceData>(), 0);
    const std::vector<std::pair<const char*, std::function<void()>>> refused{
        {"upgradeShop", [&] { game.upgradeShop(); }},
        {"upgradeInventory", [&] { game.upgradeInventory(); }},
        {"rerollShop", [&] { game.rerollShop(); }},
        {"moveKing three tiles away",
         [&] {
             game.moveKing({3, 0});
         }},
        {"placePiece off the Spawn tiles",
         [&] {
             game.placePiece({3, 3}, piece);
         }},
        {"addPieceToInventory onto its own slot", [&] { game.addPieceToInventory(0, piece); }},
    };
    for (const auto& [what, action] : refused) {
        EXPECT_THROW(action(), std::logic_error) << what;
        // The refusal has to come before a dispatch begins: no dispatch may be left in flight, and
        // the round must not have turned to running.
        EXPECT_EQ(game.inFlight(), 0) << what;
        EXPECT_EQ(session.meta().state(), S::idle) << what;
    }
    session.settle();
    EXPECT_EQ(published, 0);
    EXPECT_EQ(state.pawns, 2);
    // Compares pointers, so the slot must hold the very same piece and not an equal copy.
    EXPECT_EQ(state.inventory.slots[0], piece);
}

// The statistics count a hit's full amount, shield included, on the side of its target; only a
// hit that leaves no hit points kills.
TEST_F(Round, DamageIsCountedInFullAndKillsOnlyAtZeroHitPoints) {
    const auto rook = add(kind<PlayerRook1PieceData>(), {1, 0});
    const auto frog = add(kind<EnemyFrogPieceData>(), {0, 3});
    // With fewer than 2 hit points, the frog could not take a first hit that wounds it and still
    // leaves it alive.
    ASSERT_GE(frog->hp, 2);
    rook->shield = 3;
    const auto hit = [&](const BoardPiecePtr& target, int amount) {
        // The source is null, so the side on which a hit is counted can only come from its target.
        startDetached(game.dispatchEvent(std::make_shared<DamagePieceEvent>(nullptr, target, amount)), logger, "test");
        session.settle();
    };
    // A reference, not a copy, so each expectation below reads the totals as they stand after the
    // latest hit.
    const Statistics& round = world.statistics.roundStatistics();

    // The shield takes 3 of the 5 and the hit points lose the other 2, from 4 down to 2. The
    // statistics still count 5.
    hit(rook, 5);
    EXPECT_EQ(rook->shield, 0);
    EXPECT_EQ(rook->hp, 2);
    EXPECT_EQ(round.damageTaken, 5);
    EXPECT_TRUE(rook->alive);

    hit(frog, frog->hp - 1);
    EXPECT_TRUE(frog->alive) << "1 hit point left";
    EXPECT_EQ(round.piecesKilled, 0);
    hit(frog, 1);
    EXPECT_FALSE(frog->alive);
    EXPECT_EQ(round.piecesKilled, 1);
    // The two hits on the frog were all but one of its hit points and then the last one, which add
    // up to its full maximum.
    EXPECT_EQ(round.damageDealt, frog->maxHp);
    EXPECT_EQ(round.piecesLost, 0);
}

// The controller reacts to the strength the state handler left: an effect worn down to 0 goes.
TEST_F(Round, DecrementedEffectIsUpdatedWhileAboveZeroAndRemovedAtZero) {
    struct Case {
        int strength;
        int after;
        bool removed;
    };
    const auto rook = add(kind<PlayerRook1PieceData>(), {1, 0});
    // Strength 2 falls to 1 and the effect stays; 1 falls to 0 and it goes. An effect already at 0
    // stays at 0, not -1, and is removed as well.
    for (const Case c : {Case{2, 1, false}, Case{1, 0, true}, Case{0, 0, true}}) {
        const auto effect = AppliedEffect::create(kind<RegrowthEffectData>(), rook, rook, c.strength);
        // Replaces the whole list, since the first case leaves its effect on the rook and the
        // emptiness check of the next would otherwise see it.
        rook->effects = {effect};
        std::vector<std::string> handled;
        const auto subscription = game.gameEventStream().listen([&](const EventPtr& e) {
            if (std::dynamic_pointer_cast<DecrementEffectStrengthEvent>(e)) handled.push_back("decrement");
            if (std::dynamic_pointer_cast<UpdateEffectEvent>(e)) handled.push_back("update");
            if (std::dynamic_pointer_cast<RemoveEffectEvent>(e)) handled.push_back("remove");
        });
        startDetached(game.dispatchEvent(std::make_shared<DecrementEffectStrengthEvent>(effect)), logger, "test");
        session.settle();
        // The listener holds a reference to this pass's vector, so it has to be cancelled before
        // the pass ends.
        game.gameEventStream().cancel(subscription);

        EXPECT_EQ(effect->strength, c.after) << c.strength;
        EXPECT_EQ(rook->effects.empty(), c.removed) << c.strength;
        // Comparing the whole list fixes the order and the number: the decrement first, then
        // exactly one follow-up, never both.
        EXPECT_EQ(handled, (std::vector<std::string>{"decrement", c.removed ? "remove" : "update"})) << c.strength;
    }
}

// The whole turn runs inside the dispatch of its BeginTurnEvent: between one piece's turn and the
// next nothing may let the round look idle, or the screens would offer the turn button mid-turn.
TEST_F(Round, TheRoundStaysRunningBetweenThePiecesTurns) {
    const auto rook = add(kind<PlayerRook1PieceData>(), {1, 0});
    const auto snake = add(kind<PlayerSnake1PieceData>(), {0, 1});
    const auto placeable = stored(kind<PlayerRook1PieceData>(), 0);

    std::vector<S> metaDuringTurn;
    std::vector<const Piece*> acted;
    int placeableDuringTurn = 0;
    // The notification that ends the last dispatch comes after the round has settled.
    const auto listener = game.addListener([&] {
        // Samples the state at each notification that arrives while a dispatch is still in flight.
        if (game.inFlight() > 0) metaDuringTurn.push_back(session.meta().state());
    });
    const auto subscription = game.gameEventStream().listen([&](const EventPtr& event) {
        if (auto turn = std::dynamic_pointer_cast<ExecutePieceTurnEvent>(event)) {
            acted.push_back(turn->piece.get());
            // Adds 1 for every listed tile that would accept the stored piece during a piece's
            // turn, so the total must stay 0.
            for (const Coord c : game.getPiecePlacementCoords())
                placeableDuringTurn += game.canPlacePiece(c, placeable);
        }
    });

    game.beginTurn();
    // Also look between events, a millisecond at a time.
    while (game.inFlight() > 0) {
        // With nothing pending, moving the clock on would finish no dispatch and the loop would
        // not end, so this stops the test instead.
        ASSERT_GT(world.scheduler.pending(), 0u);
        EXPECT_EQ(session.meta().state(), S::running) << world.scheduler.now().count() << " ms";
        world.scheduler.runUntil(world.scheduler.now() + std::chrono::milliseconds(1));
    }
    // Both callbacks refer to locals of this test and are removed before those go out of scope.
    game.removeListener(listener);
    game.gameEventStream().cancel(subscription);

    // The King acts first, then the rook and the snake, each once.
    EXPECT_EQ(acted, (std::vector<const Piece*>{king().get(), rook.get(), snake.get()}));
    // More samples than turns means that the state was also seen at moments other than the start
    // of a piece's turn.
    EXPECT_GT(metaDuringTurn.size(), acted.size());
    EXPECT_EQ(std::count(metaDuringTurn.begin(), metaDuringTurn.end(), S::running),
              static_cast<std::ptrdiff_t>(metaDuringTurn.size()));
    EXPECT_EQ(placeableDuringTurn, 0);

    EXPECT_EQ(game.inFlight(), 0);
    EXPECT_EQ(session.meta().state(), S::idle);
    EXPECT_TRUE(state.isPlanning);
    EXPECT_EQ(state.turnIndex, 1);
}

// A screen that goes away mid-turn: its round's waits are cancelled, every coroutine unwinds and
// frees its frame (the sanitizer build reports any leak or use after free), and nothing is logged.
TEST(RoundTornDown, MidTurnCancelledWaitsUnwindWithoutResumingTheRound) {
    RecordingLogger logger;
    HeadlessWorld world{logger};
    {
        HeadlessRound session{world};
        session.start(11);
        // A few pieces, so that the turn is long.
        for (const Coord c : {Coord{1, 0}, Coord{0, 1}, Coord{-1, 0}})
            startDetached(session.game().dispatchEvent(std::make_shared<BoardAddPieceEvent>(
                              BoardPiece::create(kind<PlayerRook1PieceData>(), c))),
                          logger, "test");
        session.settle();
        session.game().beginTurn();
        world.scheduler.runUntil(world.scheduler.now() + std::chrono::milliseconds(400));
        // Makes sure that 400 virtual milliseconds stop inside the turn; with the turn already
        // over there would be no waits to cancel.
        ASSERT_GT(session.game().inFlight(), 0);
        world.scheduler.cancelWaits();
        // Read without settling, so the cancelling call itself must have brought every dispatch to
        // its end and left nothing scheduled.
        EXPECT_EQ(session.game().inFlight(), 0);
        EXPECT_EQ(world.scheduler.pending(), 0u);
    }
    // Checked after the block, once the session is destroyed, so errors logged during its
    // destruction count too.
    EXPECT_TRUE(logger.messages(LogLevel::error).empty());
}

}  // namespace
}  // namespace vorrald
