#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "async/detached.h"
#include "greedy_policy.h"
#include "keeping/kept_round_provider.h"
#include "round/headless_round.h"
#include "round/round_controller.h"
#include "support/kept_round_round_trip.h"
#include "support/temp_directory.h"

namespace vorrald {
namespace {

using testing::KeptRoundRun;
using testing::TempDirectory;

// A visit on the virtual clock, with its round kept in a folder of its own.
struct Visit {
    explicit Visit(const std::filesystem::path& folder) : run(folder) {}
    ~Visit() {
        controller.stop();
        run.world.scheduler.cancelWaits();
    }
    void start(Task<void> task) {
        startDetached(std::move(task), run.logger, "Test");
        run.world.scheduler.runUntilIdle();
    }
    HeadlessWorld& world() { return run.world; }
    GameMetaState state() const { return controller.meta().state(); }

    KeptRoundRun run;
    RoundController controller{run.world.scheduler,    run.logger,           run.world.audio,
                               run.world.achievements, run.world.statistics, &run.kept};
};

// A planning action asked for while the last one's events dispatch waits for them, and so does
// every one after it, in order; the views hear once they have been taken.
TEST(RoundControllerTest, APlanningActionAskedForDuringADispatchWaitsForItInOrder) {
    TempDirectory folder;
    Visit visit(folder.path());
    visit.start(visit.controller.play(4242));
    GameProvider& game = visit.controller.game();
    game.state().pawns = 100;
    const int level = game.state().shop.level;
    int notified = 0;
    const Subscription heard = Subscription::to(visit.controller, [&] { ++notified; });

    std::vector<std::string> taken;
    visit.controller.takePlanningAction([&] {
        taken.push_back("upgrade");
        game.upgradeShop();
    });
    ASSERT_EQ(visit.state(), GameMetaState::running) << "the upgrade dispatches on the clock";
    visit.controller.takePlanningAction([&] {
        taken.push_back("reroll");
        game.rerollShop();
    });
    visit.controller.takePlanningAction([&] { taken.push_back("then"); });
    EXPECT_EQ(taken, std::vector<std::string>{"upgrade"});

    visit.world().scheduler.runUntilIdle();
    EXPECT_EQ(taken, (std::vector<std::string>{"upgrade", "reroll", "then"}));
    EXPECT_EQ(game.state().shop.level, level + 1);
    EXPECT_EQ(game.actionLog().actions.size(), 2u);
    EXPECT_GE(notified, 1);
    EXPECT_EQ(visit.state(), GameMetaState::idle);
}

// A pause asked for during a dispatch takes once it settles; a paused round takes no action, in
// the engine as on screen, until it resumes; giving up is for a paused round only.
TEST(RoundControllerTest, APauseWaitsForTheDispatchAndAPausedRoundTakesNoAction) {
    TempDirectory folder;
    Visit visit(folder.path());
    visit.start(visit.controller.play(4242));
    GameProvider& game = visit.controller.game();
    game.state().pawns = 100;

    visit.controller.takePlanningAction([&] { game.rerollShop(); });
    visit.controller.pause();
    EXPECT_EQ(visit.state(), GameMetaState::running);
    visit.controller.abandon();
    EXPECT_FALSE(visit.controller.meta().finished()) << "giving up is for a paused round";
    visit.world().scheduler.runUntilIdle();
    ASSERT_EQ(visit.state(), GameMetaState::paused);

    EXPECT_FALSE(visit.controller.planningOpen());
    EXPECT_FALSE(visit.controller.inventoryOpen());
    EXPECT_FALSE(visit.controller.canPause());
    EXPECT_FALSE(game.canRerollShop());
    EXPECT_FALSE(game.canUpgradeInventory());
    EXPECT_THROW(game.rerollShop(), std::logic_error);
    EXPECT_THROW(game.beginTurn(), std::logic_error);

    EXPECT_FALSE(visit.controller.back()) << "back resumes";
    EXPECT_EQ(visit.state(), GameMetaState::idle);
    EXPECT_TRUE(visit.controller.planningOpen());
    EXPECT_TRUE(visit.controller.inventoryOpen());

    visit.controller.pause();
    visit.controller.abandon();
    EXPECT_EQ(visit.state(), GameMetaState::lost);
    EXPECT_TRUE(visit.controller.back()) << "a round over may be left";
}

// A watched round takes the log's actions where they were taken and ends as the round did, on the
// virtual clock, each wait ending at a time or at a change of the round rather than on a poll.
TEST(RoundControllerTest, AWatchedRoundFollowsItsLogWithoutPolling) {
    testing::TroubleLogger logger;
    HeadlessWorld played(logger);
    ActionLog log;
    std::uint64_t events = 0;
    {
        HeadlessRound round(played);
        round.start(4242);
        for (int turn = 0; turn < 6 && !round.meta().finished(); ++turn) {
            sim::planTurn(sim::Policy::greedy, round);
            round.playTurn();
        }
        log = round.game().actionLog();
        events = round.eventsHandled();
    }
    ASSERT_GT(log.actions.size(), 6u);

    HeadlessWorld watched(logger);
    RoundController controller(watched.scheduler, logger, watched.audio, watched.achievements, watched.statistics,
                               nullptr);
    startDetached(controller.watch(log), logger, "Test");
    const std::uint64_t wakes = watched.scheduler.runUntilIdle();
    EXPECT_TRUE(controller.watching());
    EXPECT_EQ(controller.game().actionLog().actions, log.actions);
    EXPECT_EQ(controller.game().handledEvents(), events);
    EXPECT_TRUE(logger.troubles.empty()) << logger.troubles.front();
    // Polling every 10 ms would wake a hundred times a second of the round.
    const auto seconds = watched.scheduler.now().count() / 1000;
    EXPECT_LT(wakes, std::uint64_t(seconds * 40)) << wakes << " wakes in " << seconds << " s";
    controller.stop();
}

// Stopping a watch that waits for the round unwinds it at once; nothing is kept or counted.
TEST(RoundControllerTest, StoppingAWatchThatWaitsEndsIt) {
    testing::TroubleLogger logger;
    HeadlessWorld world(logger);
    auto controller = std::make_unique<RoundController>(world.scheduler, logger, world.audio, world.achievements,
                                                        world.statistics, nullptr);
    ActionLog log{4242, {RoundAction::of(RoundAction::Kind::beginTurn)}, "0.1.0", std::nullopt};
    log.actions.front().atEvent = 1'000'000;
    startDetached(controller->watch(log), logger, "Test");
    world.scheduler.runUntilIdle();
    controller->stop();
    controller.reset();
    EXPECT_EQ(world.scheduler.runUntilIdle(), 0u);
    EXPECT_TRUE(logger.troubles.empty());
}

// A round's end is recorded once: when it ends as it is played, and when a kept round continued
// was already over; a round left unfinished has its counts set aside for its continuation.
TEST(RoundControllerTest, TheEndIsRecordedOnceAndAnUnfinishedRoundIsSetAside) {
    TempDirectory folder;
    ActionLog ended;
    {
        Visit visit(folder.path());
        visit.start(visit.controller.play(4242));
        visit.controller.pause();
        visit.controller.abandon();
        ended = visit.controller.game().actionLog();
        visit.world().scheduler.runUntilIdle();
        EXPECT_FALSE(visit.run.kept.keptRound());
        EXPECT_EQ(testing::keptRoundFilesIn(folder.path() / "rounds").size(), 1u);
        EXPECT_EQ(visit.world().statistics.settledCumulativeStatistics().roundsPlayed, 1);
    }
    {
        // A kept round whose last action ended it, as when the game closed before its end was
        // recorded: continued, it is recorded then, once.
        TempDirectory elsewhere;
        Visit visit(elsewhere.path());
        ASSERT_TRUE(visit.run.kept.keep(ended));
        ASSERT_TRUE(visit.controller.continueKept());
        visit.world().scheduler.runUntilIdle();
        EXPECT_TRUE(visit.controller.meta().finished());
        visit.controller.stop();
        visit.world().scheduler.runUntilIdle();
        EXPECT_FALSE(visit.run.kept.keptRound());
        EXPECT_EQ(testing::keptRoundFilesIn(elsewhere.path() / "rounds").size(), 1u);
        EXPECT_EQ(visit.world().statistics.settledCumulativeStatistics().roundsPlayed, 1);
    }
    {
        Visit visit(folder.path());
        const Statistics before = visit.world().statistics.cumulativeStatistics();
        visit.start(visit.controller.play(7));
        visit.controller.game().beginTurn();
        visit.world().scheduler.runUntilIdle();
        ASSERT_FALSE(visit.controller.meta().finished());
        ASSERT_NE(visit.world().statistics.cumulativeStatistics(), before);
        visit.controller.stop();
        EXPECT_EQ(visit.world().statistics.cumulativeStatistics(), before);
        EXPECT_TRUE(visit.run.kept.keptRound()) << "kept to be continued";
    }
}

}  // namespace
}  // namespace vorrald
