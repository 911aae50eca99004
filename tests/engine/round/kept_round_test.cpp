#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "greedy_policy.h"
#include "round/kept_round_logs.h"
#include "round/kept_round_provider.h"
#include "round/round_replay.h"
#include "support/recording_logger.h"
#include "support/temp_directory.h"
#include "util/game_version.h"
#include "util/utc_stamp.h"

namespace vorrald {
namespace {

using testing::RecordingLogger;
using testing::TempDirectory;

std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    if (std::filesystem::exists(folder))
        for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
    return files;
}

// The application's lifetime in small: the records every round reports to, and the round kept
// beside them, in a folder of its own. No profile is written (the profile's own tests cover that).
struct KeptWorld {
    explicit KeptWorld(const std::filesystem::path& folder)
        : world(logger), kept(logger, world.achievements, world.statistics, nullptr, {folder, folder / "rounds"}) {}

    RecordingLogger logger;
    HeadlessWorld world;
    KeptRoundProvider kept;
};

// A round on a world, kept as the game screen keeps it; every event's text is traced.
struct KeptPlay {
    explicit KeptPlay(KeptWorld& keptWorld) : round(keptWorld.world) {
        round.game().keepWith(&keptWorld.kept);
        round.game().gameEventStream().listen([this](const EventPtr& event) { events.push_back(event->toString()); });
    }
    // Plans and plays turns with the bot until the round ends or `turns` have passed.
    void play(sim::Policy policy, int turns) {
        for (int turn = 0; turn < turns && !round.meta().finished(); ++turn) {
            sim::planTurn(policy, round);
            round.playTurn();
        }
    }

    // Before the round, whose end still plays events.
    std::vector<std::string> events;
    HeadlessRound round;
};

// Continues the round kept in `keptWorld` as the game screen does: rebuilt from its log, then kept.
void continueKept(KeptWorld& keptWorld, KeptPlay& play) {
    const ActionLog log = *keptWorld.kept.keptRound();
    // The past is not written again while it is rebuilt.
    play.round.game().keepWith(nullptr);
    rebuildRound(play.round.game(), keptWorld.world.scheduler, log, keptWorld.logger);
    if (play.round.meta().finished())
        keptWorld.kept.roundEnded(play.round.game().actionLog());
    else
        play.round.game().keepWith(&keptWorld.kept);
}

TEST(ActionLogVersionTest, TheVersionAndResultLinesAreWrittenAndReadAndMayBeMissing) {
    ActionLog log{12, {RoundAction::of(RoundAction::Kind::rerollShop)}, "0.1.0"};
    std::stringstream text;
    writeActionLog(text, log);
    EXPECT_EQ(text.str(), "vorrald-round 1\ngame-version 0.1.0\nseed 12\n0 reroll\n");
    EXPECT_EQ(readActionLog(text), log);

    // A round that ended says how, on its last line.
    log.result = RoundResult{true, 24};
    std::stringstream ended;
    writeActionLog(ended, log);
    EXPECT_TRUE(ended.str().ends_with("0 reroll\nresult won turns-survived 24\n"));
    EXPECT_EQ(readActionLog(ended), log);
    std::istringstream afterTheEnd("vorrald-round 1\nseed 12\nresult lost turns-survived 3\n5 reroll\n");
    EXPECT_THROW(readActionLog(afterTheEnd), ActionLogError);

    std::istringstream older("vorrald-round 1\nseed 12\n0 reroll\n");
    EXPECT_EQ(readActionLog(older).gameVersion, "");
    std::istringstream bad("vorrald-round 1\ngame-version\nseed 12\n");
    EXPECT_THROW(readActionLog(bad), ActionLogError);
}

// Ends the process that plays `play` as a kill would: nothing more reaches the disk.
void kill(KeptPlay& play) { play.round.game().keepWith(nullptr); }

// The record at the round's end runs once, as the round ends, whichever way it ends: the best
// round merged (the rows compare with the best before it), the round counted, its log kept among
// the last rounds, and no round left in progress.
TEST(KeptRoundTest, TheEndOfARoundIsRecordedOnceAsItEnds) {
    // The idle bot loses seed 4242 in this many turns.
    int turnsToLose = 0;
    {
        RecordingLogger logger;
        HeadlessWorld world(logger);
        HeadlessRound round(world);
        round.start(4242);
        while (!round.meta().finished() && turnsToLose < 200) round.playTurn(), ++turnsToLose;
        ASSERT_TRUE(round.meta().finished());
    }
    struct Case {
        const char* name;
        // Plays a round in `folder` to its end, through as many processes as it takes; returns the last.
        std::function<std::unique_ptr<KeptWorld>(const std::filesystem::path&)> playToTheEnd;
    };
    const std::vector<Case> cases{
        {"lost by play",
         [](const std::filesystem::path& folder) {
             auto w = std::make_unique<KeptWorld>(folder);
             KeptPlay play(*w);
             play.round.start(4242);
             play.play(sim::Policy::idle, 200);
             return w;
         }},
        {"abandoned",
         [](const std::filesystem::path& folder) {
             auto w = std::make_unique<KeptWorld>(folder);
             KeptPlay play(*w);
             play.round.start(4242);
             play.play(sim::Policy::greedy, 2);
             play.round.game().abandon();
             return w;
         }},
        {"abandoned from the main menu after a kill",
         [](const std::filesystem::path& folder) {
             {
                 KeptWorld first(folder);
                 KeptPlay play(first);
                 play.round.start(4242);
                 play.play(sim::Policy::greedy, 2);
                 kill(play);
             }
             auto w = std::make_unique<KeptWorld>(folder);
             w->kept.load();
             EXPECT_TRUE(w->kept.keptRound());
             w->kept.abandon();
             return w;
         }},
        {"ended by the turn that a continued round plays out",
         [turnsToLose](const std::filesystem::path& folder) {
             {
                 KeptWorld first(folder);
                 KeptPlay play(first);
                 play.round.start(4242);
                 play.play(sim::Policy::idle, turnsToLose - 1);
                 play.round.game().beginTurn();
                 kill(play);
             }
             auto w = std::make_unique<KeptWorld>(folder);
             w->kept.load();
             KeptPlay play(*w);
             continueKept(*w, play);
             EXPECT_TRUE(play.round.meta().finished());
             return w;
         }},
    };
    for (const Case& c : cases) {
        TempDirectory folder;
        const std::unique_ptr<KeptWorld> w = c.playToTheEnd(folder.path());
        const StatisticsProvider& statistics = w->world.statistics;
        EXPECT_EQ(statistics.cumulativeStatistics().roundsPlayed, 1) << c.name;
        EXPECT_EQ(statistics.settledCumulativeStatistics(), statistics.cumulativeStatistics()) << c.name;
        EXPECT_GT(statistics.roundStatistics().turnsSurvived, 0) << c.name;
        EXPECT_EQ(statistics.bestRoundStatistics().turnsSurvived, statistics.roundStatistics().turnsSurvived) << c.name;
        EXPECT_EQ(filesIn(folder.path() / "rounds").size(), 1u) << c.name;
        EXPECT_FALSE(std::filesystem::exists(w->kept.file())) << c.name;
        EXPECT_FALSE(w->kept.keptRound()) << c.name;
    }
}

TEST(UtcFileStampTest, ReadsBackTheTimeItStampsAndNothingElse) {
    using namespace std::chrono;
    const sys_seconds time = sys_days(year(2026) / December / 16) + hours(8) + minutes(12) + seconds(5);
    EXPECT_EQ(utcFileStamp(time), "20261216T081205Z");
    EXPECT_EQ(parseUtcFileStamp("20261216T081205Z-4242.txt"), system_clock::time_point(time));
    for (const char* bad :
         {"", "20261216T081205", "20261316T081205Z", "20260230T081205Z", "20261216T251205Z", "2026121xT081205Z"})
        EXPECT_FALSE(parseUtcFileStamp(bad)) << bad;
}

TEST(KeptRoundTest, TheHistoryListsTheKeptLogsNewestFirstAsTheyEnded) {
    TempDirectory folder;
    KeptWorld w(folder.path());
    for (const std::uint32_t seed : {4242u, 7u}) {
        KeptPlay play(w);
        play.round.start(seed);
        play.play(sim::Policy::idle, 200);
    }
    testing::writeFile(folder.path() / "rounds" / "round-20991231T000000Z-1.txt", "not a log");
    const std::vector<kept_round_logs::Entry> entries = kept_round_logs::list(folder.path() / "rounds");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].log.seed, 7u);
    EXPECT_EQ(entries[1].log.seed, 4242u);
    EXPECT_GE(entries[0].endedAt, entries[1].endedAt);
    EXPECT_LE(entries[0].endedAt, std::chrono::system_clock::now());
    ASSERT_TRUE(entries[1].log.result);
    EXPECT_FALSE(entries[1].log.result->won);
    EXPECT_GT(entries[1].log.result->turnsSurvived, 0);
    EXPECT_EQ(entries[1].log.gameVersion, gameVersion());
}

TEST(KeptRoundTest, TheGameOverRowsCompareWithTheBestRoundBeforeTheMerge) {
    TempDirectory folder;
    KeptWorld w(folder.path());
    Statistics best;
    best.turnsSurvived = 1;
    w.world.statistics.updateBestRoundStatistics(best);
    KeptPlay play(w);
    play.round.start(4242);
    play.play(sim::Policy::idle, 200);
    ASSERT_TRUE(play.round.meta().bestRoundBeforeEnd());
    EXPECT_EQ(play.round.meta().bestRoundBeforeEnd()->turnsSurvived, 1);
    EXPECT_GT(w.world.statistics.bestRoundStatistics().turnsSurvived, 1);
}

// A round killed in the middle of a turn and continued from its kept log is the round it was: the
// same events to the end of that turn, and the same round after it, random streams included.
TEST(KeptRoundTest, AContinuedRoundIsTheRoundThatWasKeptEvenMidTurn) {
    for (const std::uint32_t seed : {3u, 4242u}) {
        TempDirectory folder;
        KeptWorld original(folder.path());
        KeptPlay played(original);
        played.round.start(seed);
        played.play(sim::Policy::greedy, 3);
        ASSERT_FALSE(played.round.meta().finished());
        sim::planTurn(sim::Policy::greedy, played.round);
        played.round.game().beginTurn();
        for (int step = 0; step < 25; ++step) original.world.scheduler.runNext();
        ASSERT_FALSE(played.round.game().state().isPlanning) << "the kill comes mid-turn";
        kill(played);
        played.round.settle();

        KeptWorld resumed(folder.path());
        resumed.kept.load();
        ASSERT_TRUE(resumed.kept.keptRound());
        KeptPlay continued(resumed);
        continueKept(resumed, continued);
        EXPECT_EQ(continued.events, played.events) << seed;
        EXPECT_EQ(continued.round.game().state().pawns, played.round.game().state().pawns) << seed;

        played.play(sim::Policy::greedy, 3);
        continued.play(sim::Policy::greedy, 3);
        EXPECT_EQ(continued.events, played.events) << seed;
        EXPECT_EQ(continued.round.game().actionLog(), played.round.game().actionLog()) << seed;
    }
}

// Each event counts once in the records the profile keeps, across a save, a kill and a
// continuation, and across "Save and Quit" and a continuation in the same process.
TEST(KeptRoundTest, StatisticsCountEachEventOnceAcrossAKillOrAPutAsideAndAContinuation) {
    // A round played before, so that the totals are not zero.
    const auto playEarlierRound = [](KeptWorld& w) {
        KeptPlay play(w);
        play.round.start(11);
        play.play(sim::Policy::idle, 200);
    };
    TempDirectory referenceFolder;
    KeptWorld reference(referenceFolder.path());
    playEarlierRound(reference);
    {
        KeptPlay play(reference);
        play.round.start(4242);
        play.play(sim::Policy::greedy, 300);
        ASSERT_TRUE(play.round.meta().finished());
    }
    const Statistics expected = reference.world.statistics.settledCumulativeStatistics();

    // Killed after three turns, with the profile as it was saved then.
    TempDirectory folder;
    Statistics saved;
    {
        KeptWorld first(folder.path());
        playEarlierRound(first);
        KeptPlay play(first);
        play.round.start(4242);
        play.play(sim::Policy::greedy, 3);
        saved = first.world.statistics.settledCumulativeStatistics();
        kill(play);
    }
    KeptWorld second(folder.path());
    second.world.statistics.updateCumulativeStatistics(saved);
    second.kept.load();
    {
        KeptPlay play(second);
        continueKept(second, play);
        play.play(sim::Policy::greedy, 300);
        ASSERT_TRUE(play.round.meta().finished());
    }
    EXPECT_EQ(second.world.statistics.settledCumulativeStatistics(), expected);

    // Put aside after three turns ("Save and Quit"), then continued in the same process.
    TempDirectory sameFolder;
    KeptWorld same(sameFolder.path());
    playEarlierRound(same);
    {
        KeptPlay play(same);
        play.round.start(4242);
        play.play(sim::Policy::greedy, 3);
        kill(play);
    }
    same.world.statistics.setRoundAside();
    {
        KeptPlay play(same);
        continueKept(same, play);
        play.play(sim::Policy::greedy, 300);
    }
    EXPECT_EQ(same.world.statistics.cumulativeStatistics(), expected);
}

TEST(KeptRoundTest, AKeptRoundThatCannotBePlayedIsSetAsideAtStartUpAndNamedOnce) {
    const std::string thisVersion = "vorrald-round 1\ngame-version " + std::string(gameVersion()) + "\nseed 3\n";
    struct Case {
        const char* name;
        std::string text;
    };
    const std::vector<Case> cases{
        {"another version", "vorrald-round 1\ngame-version 0.0.0-other\nseed 1\n"},
        {"a version that is not named", "vorrald-round 1\nseed 1\n"},
        {"not a log", "\x01\x02 garbage"},
        {"one the rules refuse", thisVersion + "0 move-king 40 40\n"},
        // Found by the kept round's fuzzer: the round is lost at the end of its fourth turn, and the
        // log goes on. Continued or given up, the rebuild counted the round's end on the profile's
        // records (a round played, the best round, the achievements) before refusing the rest.
        {"one that goes on past its end",
         thisVersion +
             "2 place shop 1 at 0 -1\n13 begin-turn\n36 place shop 1 at 1 0\n41 begin-turn\n65 place shop 1 at 0 "
             "1\n70 begin-turn\n126 begin-turn\n167 begin-turn\n999 reroll\n"},
    };
    for (const Case& c : cases) {
        TempDirectory folder;
        testing::writeFile(folder.path() / KeptRoundProvider::fileName, c.text);
        KeptWorld w(folder.path());
        w.kept.load();
        EXPECT_FALSE(w.kept.keptRound()) << c.name;
        const auto notice = w.kept.takeSetAsideNotice();
        ASSERT_TRUE(notice) << c.name;
        EXPECT_TRUE(notice->filename().string().starts_with("round-in-progress.txt.set-aside-")) << c.name;
        EXPECT_EQ(testing::readFile(*notice), c.text) << c.name;
        EXPECT_FALSE(std::filesystem::exists(w.kept.file())) << c.name;
        EXPECT_FALSE(w.kept.takeSetAsideNotice()) << c.name;
        EXPECT_EQ(w.world.statistics.cumulativeStatistics(), Statistics::raw()) << c.name;
        EXPECT_EQ(w.world.statistics.bestRoundStatistics(), Statistics::raw()) << c.name;
    }
}

TEST(KeptRoundTest, AWriteThatFailsSaysSoOnceAndTheNextOneClearsIt) {
    TempDirectory folder;
    // A folder where the file belongs: no write can replace it.
    std::filesystem::create_directories(folder.path() / KeptRoundProvider::fileName / "x");
    KeptWorld w(folder.path());
    int notified = 0;
    w.kept.addListener([&] { ++notified; });
    const ActionLog log{5, {}, std::string(gameVersion())};
    EXPECT_FALSE(w.kept.keep(log));
    EXPECT_FALSE(w.kept.keep(log));
    EXPECT_TRUE(w.kept.lastWriteError());
    EXPECT_EQ(notified, 1);
    std::filesystem::remove_all(folder.path() / KeptRoundProvider::fileName);
    EXPECT_TRUE(w.kept.keep(log));
    EXPECT_FALSE(w.kept.lastWriteError());
    ASSERT_TRUE(w.kept.keptRound());
    EXPECT_EQ(*w.kept.keptRound(), log);
}

}  // namespace
}  // namespace vorrald
