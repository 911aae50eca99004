/*
 * Plays the same headless game at each battle speed and compares the event traces and the virtual
 * time used, then checks how speeds are cycled and validated.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "async/battle_speed_scheduler.h"
#include "greedy_policy.h"
#include "profile/game_settings.h"
#include "round/headless_round.h"
#include "support/recording_logger.h"

namespace vorrald {
namespace {

using testing::RecordingLogger;

TEST(BattleSpeedTest, AFasterBattlePlaysTheSameEventsInLessTime) {
    std::vector<std::vector<std::string>> traces;
    std::vector<Duration> times;
    // The indexed checks below need the choices ordered from slowest to fastest, three at least.
    for (const int speed : battle_speed::choices) {
        RecordingLogger logger;
        HeadlessWorld world(logger);
        world.pace.setSpeed(speed);
        HeadlessRound round(world);
        std::vector<std::string> trace;
        round.game().gameEventStream().listen([&](const EventPtr& event) { trace.push_back(event->toString()); });
        round.start(9);
        for (int turn = 0; turn < 4 && !round.meta().finished(); ++turn) {
            sim::planTurn(sim::Policy::greedy, round);
            round.playTurn();
        }
        traces.push_back(trace);
        // Each speed gets a new world, so its clock reads the length of this run alone.
        times.push_back(world.scheduler.now());
    }
    EXPECT_EQ(traces[1], traces[0]);
    EXPECT_EQ(traces[2], traces[0]);
    EXPECT_LT(times[1], times[0]);
    EXPECT_LT(times[2], times[1]);
    // The fastest run may take a quarter of the slowest at most, for instance 10 s against 40 s.
    EXPECT_LE(times[2] * 4, times[0]);
}

TEST(BattleSpeedTest, CyclesThroughItsChoices) {
    EXPECT_EQ(battle_speed::next(1), 2);
    EXPECT_EQ(battle_speed::next(2), 4);
    EXPECT_EQ(battle_speed::next(4), 1);
    EXPECT_EQ(battle_speed::next(3), 2);  // an unknown speed counts as 1x
    // 8 is not among the choices, so it falls back to 1.
    EXPECT_EQ(battle_speed::valid(8), 1);
}

}  // namespace
}  // namespace vorrald
