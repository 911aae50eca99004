/*
 * These tests walk a GameMetaProvider through the states of a round and check which operations
 * take effect, when listeners are told and what happens to the round's records. begin opens a
 * round and clears the achievement and statistics bookkeeping, running and paused are both reached
 * from idle, and win or lose ends the round for good. An operation that does not fit the current
 * state is ignored but still announced. On a win or loss the new state is announced first and the
 * counters follow.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "content/achievements.h"
#include "events/events.h"
#include "profile/achievements_provider.h"
#include "profile/statistics_provider.h"
#include "round/game_meta_provider.h"

namespace vorrald {
namespace {

using S = GameMetaState;

// Looks the entry up by kind and not by position, so the catalogue's order does not matter. A
// missing kind throws and fails the test instead of giving an unrelated entry.
template <class Kind>
const Achievement& entryOf(const AchievementsProvider& provider) {
    for (const Achievement& a : provider.achievements().achievements)
        if (a.data->sameKind(kind<Kind>())) return a;
    throw std::logic_error("achievement not in the catalogue");
}

// A meta state wired to its bookkeeping; each notification records the state it saw.
class MetaState : public ::testing::Test {
protected:
    AchievementsProvider achievements;
    StatisticsProvider statistics;
    // Declared after the two providers because it is built from them.
    GameMetaProvider meta{achievements, statistics};
    std::vector<S> seen;

    void SetUp() override {
        meta.addListener([this] { seen.push_back(meta.state()); });
    }

    // A new meta state brought to `target` through the operations a round uses.
    std::unique_ptr<GameMetaProvider> metaIn(S target) {
        // Shares the fixture's providers, so calling begin on this object also clears the round
        // records that meta works with.
        auto fresh = std::make_unique<GameMetaProvider>(achievements, statistics);
        if (target == S::initializing) return fresh;
        // Has to come first, because in the initializing state the other steps are ignored.
        fresh->begin();
        // Won and lost are reached through running, while paused has to start from idle, since
        // pause on a running round does nothing.
        if (target == S::running || target == S::won || target == S::lost) fresh->setRunning();
        if (target == S::paused) fresh->pause();
        if (target == S::won) fresh->win();
        if (target == S::lost) fresh->lose();
        EXPECT_EQ(fresh->state(), target);
        return fresh;
    }
};

TEST_F(MetaState, NewStateIsInitializingAndOnlyBeginLeavesIt) {
    EXPECT_EQ(meta.state(), S::initializing);
    meta.pause();
    meta.setRunning();
    meta.setIdle();
    meta.unpause();
    EXPECT_EQ(meta.state(), S::initializing);
    // The vector holds four copies of initializing, one for each ignored call.
    EXPECT_EQ(seen, std::vector<S>(4, S::initializing)) << "every operation notifies, changed or not";

    meta.begin();
    EXPECT_EQ(meta.state(), S::idle);
    meta.begin();
    EXPECT_EQ(meta.state(), S::idle) << "begin on idle stays idle";
}

// Each operation from each state that is not final: where it leads, with one notification.
TEST_F(MetaState, TransitionsBetweenIdleRunningAndPaused) {
    using Op = void (GameMetaProvider::*)();
    struct Case {
        S from;
        Op operation;
        S to;
    };
    const Op setRunning = &GameMetaProvider::setRunning, setIdle = &GameMetaProvider::setIdle,
             pause = &GameMetaProvider::pause, unpause = &GameMetaProvider::unpause;
    // Pause and running exclude each other: a running round stays running on pause, and a paused
    // one stays paused on setRunning. Both have to return to idle first, through setIdle or
    // unpause.
    const std::vector<Case> cases{
        {S::idle, setRunning, S::running}, {S::idle, pause, S::paused},    {S::idle, setIdle, S::idle},
        {S::idle, unpause, S::idle},       {S::running, setIdle, S::idle}, {S::running, pause, S::running},
        {S::running, unpause, S::running}, {S::paused, unpause, S::idle},  {S::paused, setRunning, S::paused},
        {S::paused, setIdle, S::paused},
    };
    for (const Case& c : cases) {
        auto fresh = metaIn(c.from);
        int notified = 0;
        // Added after metaIn has finished, so the transitions that led to the starting state are
        // not counted.
        fresh->addListener([&] { ++notified; });
        ((*fresh).*c.operation)();
        EXPECT_EQ(fresh->state(), c.to) << toString(c.from);
        EXPECT_EQ(notified, 1) << toString(c.from);
    }
}

TEST_F(MetaState, WonAndLostAreFinal) {
    // Even begin is refused, so a finished round cannot be restarted in place and a new round
    // needs a new provider object.
    for (S final : {S::won, S::lost}) {
        auto fresh = metaIn(final);
        for (auto op : {&GameMetaProvider::setIdle, &GameMetaProvider::setRunning, &GameMetaProvider::pause,
                        &GameMetaProvider::unpause, &GameMetaProvider::begin})
            ((*fresh).*op)();
        EXPECT_EQ(fresh->state(), final) << "the last dispatch ending must not reopen the round";
    }
}

TEST_F(MetaState, FinishedOnlyForWonAndLost) {
    for (S state : {S::initializing, S::idle, S::running, S::paused, S::won, S::lost})
        EXPECT_EQ(metaIn(state)->finished(), state == S::won || state == S::lost) << toString(state);
}

TEST(GameMetaStateText, NamesTheValue) {
    EXPECT_EQ(toString(S::initializing), "GameMetaState.initializing");
    EXPECT_EQ(toString(S::idle), "GameMetaState.idle");
    EXPECT_EQ(toString(S::running), "GameMetaState.running");
    EXPECT_EQ(toString(S::paused), "GameMetaState.paused");
    EXPECT_EQ(toString(S::won), "GameMetaState.won");
    EXPECT_EQ(toString(S::lost), "GameMetaState.lost");
}

// begin drops what belongs to the round, namely its record, its tally and the new marks. What
// lasts beyond it, the totals and an achievement's progress, remains.
TEST_F(MetaState, BeginClearsTheRoundsBookkeeping) {
    statistics.incrementPiecesKilled();
    statistics.incrementRoundsPlayed();
    achievements.addRoundGameEvent(std::make_shared<GameLoseEvent>());
    achievements.updateRoundAchievementsProgress();
    // Checked with ASSERT because the mark must be set first: otherwise the later check that it is
    // gone would prove nothing.
    ASSERT_TRUE(entryOf<Lose1AchievementData>(achievements).isNew);

    meta.begin();
    EXPECT_EQ(statistics.roundStatistics(), Statistics::raw());
    EXPECT_EQ(statistics.cumulativeStatistics().roundsPlayed, 1) << "only the round's record is cleared";
    EXPECT_EQ(achievements.roundTally(), RoundTally{});
    EXPECT_FALSE(entryOf<Lose1AchievementData>(achievements).isNew);
    EXPECT_EQ(entryOf<Lose1AchievementData>(achievements).progress, 1);
}

// The screens see the final state before the bookkeeping runs; a won round counts as played and
// won, a lost one only as played, and the round's events earn their achievements.
TEST_F(MetaState, WinAndLoseNotifyAtOnceThenRunTheBookkeeping) {
    struct Case {
        S result;
        std::int64_t won;
    };
    for (const Case c : {Case{S::won, 1}, Case{S::lost, 0}}) {
        // Providers are created anew for each result, because the totals and achievement progress
        // outlast a round and the win would otherwise show up in the loss.
        AchievementsProvider progress;
        StatisticsProvider counters;
        GameMetaProvider fresh(progress, counters);
        // begin clears the tally, so it has to run before the final event is added.
        fresh.begin();
        fresh.setRunning();
        std::vector<std::pair<S, std::int64_t>> notes;  // state and rounds played at each notification
        fresh.addListener([&] { notes.emplace_back(fresh.state(), counters.roundStatistics().roundsPlayed); });
        if (c.result == S::won) {
            // Added before win, whose bookkeeping turns the round's tally into achievement
            // progress. An event added afterwards would miss that step.
            progress.addRoundGameEvent(std::make_shared<GameWinEvent>());
            fresh.win();
        } else {
            progress.addRoundGameEvent(std::make_shared<GameLoseEvent>());
            fresh.lose();
        }

        // Stops the test before front() is read on an empty vector.
        ASSERT_GE(notes.size(), 1u);
        EXPECT_EQ(notes.front(), std::make_pair(c.result, std::int64_t{0})) << toString(c.result);
        // The first notification saw 0 rounds played and the last sees 1, so at least one more is
        // sent after the counters have changed.
        EXPECT_EQ(notes.back().second, 1);
        EXPECT_EQ(counters.roundStatistics().roundsPlayed, 1);
        EXPECT_EQ(counters.roundStatistics().roundsWon, c.won);
        EXPECT_EQ(counters.cumulativeStatistics().roundsWon, c.won);
        EXPECT_EQ(entryOf<Win1AchievementData>(progress).progress, c.won);
        // The two achievements mirror each other: a won round gives progress 1 and 0, a lost one 0
        // and 1.
        EXPECT_EQ(entryOf<Lose1AchievementData>(progress).progress, 1 - c.won);
    }
}

}  // namespace
}  // namespace vorrald
