/*
 * Checks the text form of a round's log and the rebuilding of a round from it. A log is written,
 * read back and compared, and malformed texts are refused with the number of the line at fault. A
 * bot then plays a round whose events, statistics, end state and log are recorded, and the log,
 * passed through its text, is replayed on a fresh world that must produce the same four things.
 * Logs whose actions come at the wrong event or break the rules must stop the replay with an
 * error.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "async/detached.h"
#include "greedy_policy.h"
#include "keeping/action_log.h"
#include "keeping/round_replay.h"
#include "support/recording_logger.h"

namespace vorrald {
namespace {

using Kind = RoundAction::Kind;
using testing::RecordingLogger;

// Nothing worth a warning was logged.
void expectQuiet(const RecordingLogger& logger) {
    // Comparing with an empty list, instead of asking whether the list is empty, makes a failed
    // check print the messages that were logged.
    EXPECT_EQ(logger.messages(LogLevel::warning), std::vector<std::string>{});
    EXPECT_EQ(logger.messages(LogLevel::error), std::vector<std::string>{});
}

TEST(ActionLogTest, WritesAndReadsEveryKindOfAction) {
    // The seed is the largest 32-bit value; one more, 4294967296, is among the refused texts of
    // the next test.
    ActionLog log{4294967295u,
                  {RoundAction::placing({PieceSource::Place::shop, 2}, {3, -4}),
                   RoundAction::storing({PieceSource::Place::inventory, 0}, 5), RoundAction::of(Kind::upgradeShop),
                   RoundAction::of(Kind::upgradeInventory), RoundAction::of(Kind::rerollShop),
                   RoundAction::movingKing({1, 2}), RoundAction::of(Kind::beginTurn), RoundAction::of(Kind::abandon)}};
    // The eight actions get events 0, 10, up to 70, a rising order, since the reader refuses an
    // action placed earlier than the one before it.
    for (std::size_t i = 0; i < log.actions.size(); ++i) log.actions[i].atEvent = 10 * i;
    std::stringstream text;
    writeActionLog(text, log);
    // The 55 characters are the first three lines with their line ends: 16 + 16 + 23. The
    // remaining actions are covered by reading the text back.
    EXPECT_EQ(text.str().substr(0, 55), "vorrald-round 1\nseed 4294967295\n0 place shop 2 at 3 -4\n");
    EXPECT_EQ(readActionLog(text), log);
}

TEST(ActionLogTest, RefusesWhatItDoesNotWriteNamingTheLine) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "line 1: not a round log"},
        {"vorrald-round 2\nseed 1\n", "line 1: not a round log"},
        {"# a note\n\nvorrald-round 2\nseed 1\n", "line 3: not a round log"},
        {"vorrald-round 1\n", "line 2: the seed is missing"},
        {"vorrald-round 1\nseed 4294967296\n", "line 2: '4294967296' is not a number"},
        {"vorrald-round 1\nseed 1\n0 dance\n", "line 3: unknown action 'dance'"},
        {"vorrald-round 1\nseed 1\n0 place shop 2 at 3\n", "line 3: the line ends too early"},
        {"vorrald-round 1\nseed 1\n0 place attic 2 at 3 4\n", "line 3: expected 'shop' or 'inventory'"},
        {"vorrald-round 1\nseed 1\n0 move-king 1001 0\n", "line 3: '1001' is not a number"},
        {"vorrald-round 1\nseed 1\n5 reroll\n4 reroll\n", "line 4: the actions are out of order"},
        {"vorrald-round 1\nseed 1\n# a note\n\n0 reroll now\n", "line 5: unexpected 'now'"},
    };
    for (const auto& [text, message] : cases) {
        std::istringstream in(text);
        try {
            readActionLog(in);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const ActionLogError& error) {
            // Only the start of the message is compared, so the error may say more after it. An
            // exception of another type is not caught here and fails the test.
            EXPECT_EQ(std::string(error.what()).substr(0, message.size()), message) << text;
        }
    }
}

// A round played by the greedy bot, with one stored piece moved to another inventory slot while a
// turn plays, as a player may do (the inventory stays usable during a turn, the shop does not).
struct PlayedRound {
    ActionLog log;
    std::vector<std::string> events;
    Statistics statistics;
    GameMetaState end;
};

PlayedRound playWithAnActionDuringATurn(std::uint32_t seed) {
    RecordingLogger logger;
    HeadlessWorld world(logger);
    HeadlessRound round(world);
    PlayedRound played;
    // Listening begins before the round starts, so the events of the start are recorded too; the
    // replay is listened to in the same way.
    round.game().gameEventStream().listen([&](const EventPtr& event) { played.events.push_back(event->toString()); });
    round.start(seed);
    bool movedDuringTurn = false;
    // Gives the first open slot without a piece, or -1 when all open slots are taken, so callers
    // check for a negative result before using it as an index.
    const auto emptyOpenSlot = [&](const GameState& state) {
        for (int slot = 0; slot < state.inventory.openSlots; ++slot)
            if (!state.inventory.slots[static_cast<std::size_t>(slot)]) return slot;
        return -1;
    };
    for (int turn = 0; turn < 100 && !round.meta().finished(); ++turn) {
        sim::planTurn(sim::Policy::greedy, round);
        GameState& state = round.game().state();
        // A piece to move later: bought into the inventory between turns when there is room and money.
        const auto stored = [&] {
            return std::find_if(state.inventory.slots.begin(), state.inventory.slots.end(),
                                [](const InventoryPiecePtr& piece) { return piece != nullptr; });
        };
        if (stored() == state.inventory.slots.end() && emptyOpenSlot(state) >= 0)
            for (const ShopPiecePtr& offer : state.shop.slots)
                if (offer && round.game().canAddPieceToInventory(emptyOpenSlot(state), offer)) {
                    round.game().addPieceToInventory(emptyOpenSlot(state), offer);
                    // The purchase is settled before the turn begins, and the loop is then left at
                    // once, so it does not go on through shop slots that the purchase may have
                    // changed.
                    round.settle();
                    break;
                }
        round.game().beginTurn();
        // Settling here would play the whole turn out, so the scheduler is stepped by hand to stop
        // partway. The turn may still end within these steps, which is why the state is checked
        // again before the piece is moved.
        for (int step = 0; step < 40; ++step) world.scheduler.runNext();
        // The log places an action by the events handled before it, so it is taken right after one.
        for (const auto at = round.eventsHandled(); round.eventsHandled() == at && world.scheduler.runNext();) {
        }
        if (!movedDuringTurn && !state.isPlanning && !round.meta().finished() &&
            stored() != state.inventory.slots.end() && emptyOpenSlot(state) >= 0) {
            // The piece is still in its old slot when it is handed over, which makes this a move
            // within the inventory and not a purchase.
            round.game().addPieceToInventory(emptyOpenSlot(state), *stored());
            movedDuringTurn = true;
        }
        round.settle();
    }
    // Without this check the replay test could pass on a round that never had an action in the
    // middle of a turn.
    EXPECT_TRUE(movedDuringTurn);
    expectQuiet(logger);
    played.log = round.game().actionLog();
    played.statistics = world.statistics.roundStatistics();
    played.end = round.meta().state();
    return played;
}

TEST(RoundReplayTest, AReplayedLogGivesTheSameRoundEventForEvent) {
    for (const std::uint32_t seed : {3u, 17u}) {
        const PlayedRound played = playWithAnActionDuringATurn(seed);
        ASSERT_GT(played.log.actions.size(), 3u);

        // Through the text the game keeps.
        std::stringstream text;
        writeActionLog(text, played.log);
        RecordingLogger logger;
        HeadlessWorld world(logger);
        HeadlessRound round(world);
        std::vector<std::string> events;
        round.game().gameEventStream().listen([&](const EventPtr& event) { events.push_back(event->toString()); });
        // The round is not started by hand: the replay starts it from the seed in the log.
        replayRound(round, readActionLog(text));

        EXPECT_EQ(events, played.events) << seed;
        EXPECT_EQ(world.statistics.roundStatistics(), played.statistics) << seed;
        EXPECT_EQ(round.meta().state(), played.end) << seed;
        // The replayed round keeps a log of its own, and equality here means that each action was
        // taken at the same event as before.
        EXPECT_EQ(round.game().actionLog(), played.log) << seed;
    }
}

TEST(RoundReplayTest, ALogTheRoundCannotFollowIsRefused) {
    RecordingLogger logger;
    // Each log gets a fresh world and round, so one refusal cannot affect the next. The result is
    // the error's text, or "followed" when the replay ran through.
    const auto refusal = [&](ActionLog log) {
        HeadlessWorld world(logger);
        HeadlessRound round(world);
        try {
            replayRound(round, log);
        } catch (const ReplayError& error) {
            return std::string(error.what());
        }
        return std::string("followed");
    };
    HeadlessWorld world(logger);
    HeadlessRound probe(world);
    // The probe uses the same seed as the logs below, so its event count after the start is the
    // point at which a replay can take a first action.
    probe.start(1);
    RoundAction reroll = RoundAction::of(Kind::rerollShop);
    reroll.atEvent = probe.eventsHandled();  // once the first shop has been rolled

    RoundAction late = reroll;
    late.atEvent = 1'000'000;
    EXPECT_EQ(refusal({1, {late}}).substr(0, 41), "action 1 comes at event 1000000, but the ");
    RoundAction early = reroll;
    early.atEvent = 0;
    // The compared text stops just before the event number, so the check does not depend on how
    // many events the start takes.
    EXPECT_EQ(refusal({1, {early}}).substr(0, 56), "action 1 comes at event 0, but the round is past it at e");
    // The inventory is empty at first.
    RoundAction fromEmptySlot = RoundAction::placing({PieceSource::Place::inventory, 0}, {0, 1});
    // The timing is right here, so the refusal comes from the empty slot and not from the event.
    fromEmptySlot.atEvent = reroll.atEvent;
    EXPECT_NE(refusal({1, {fromEmptySlot}}).find("is not allowed"), std::string::npos);
    // The unchanged reroll is accepted, which shows that the two timing refusals above come from
    // the altered event alone.
    EXPECT_EQ(refusal({1, {reroll}}), "followed");
}

}  // namespace
}  // namespace vorrald
