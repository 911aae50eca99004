#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "async/detached.h"
#include "greedy_policy.h"
#include "keeping/kept_round_logs.h"
#include "keeping/kept_round_provider.h"
#include "keeping/round_replay.h"
#include "profile/player_save_provider.h"
#include "support/temp_directory.h"
#include "util/game_version.h"
#include "util/utc_stamp.h"

namespace vorrald {
namespace {

using testing::TempDirectory;

std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    if (std::filesystem::exists(folder))
        for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
    return files;
}

// Keeps what goes wrong; after each record at info level or above, calls `heard` (a test stops
// there, as a kill would).
class StepLogger final : public Logger {
public:
    std::vector<std::string> troubles;
    std::function<void()> heard;

    bool wants(LogLevel level) const override { return level >= LogLevel::info; }
    void log(LogLevel level, std::string_view message, std::string_view source) override {
        if (level >= LogLevel::warning) troubles.push_back(std::string(source) + ": " + std::string(message));
        if (level >= LogLevel::info && heard) heard();
    }
    using Logger::log;
};

// The application's lifetime in small: the records every round reports to, and the round kept
// beside them, in a folder of its own. The profile is written there by its own holder only when
// `savesProfile` (the profile's own tests cover the rest).
struct KeptWorld {
    explicit KeptWorld(const std::filesystem::path& folder, bool savesProfile = false)
        : world(logger), profileFiles((folder / "support").string()), options(world.audio, nullptr, logger),
          profile(profileFiles, world.scheduler, logger, true, {options, world.achievements, world.statistics}),
          kept(logger, world.achievements, world.statistics, savesProfile ? &profile : nullptr,
               {folder, folder / "rounds"}),
          savesProfile(savesProfile) {}

    // Start-up as the application runs it: the kept round read, the profile loaded, and then an end
    // found in the kept round recorded.
    void start() {
        kept.load();
        if (savesProfile) run(profile.startInitialization());
        kept.recordEndFound();
        world.scheduler.runUntilIdle();
    }
    void run(Task<void> task) {
        startDetached(std::move(task), logger, "Test");
        world.scheduler.runUntilIdle();
    }

    StepLogger logger;
    HeadlessWorld world;
    PlayerSaveService profileFiles;
    OptionsProvider options;
    PlayerSaveProvider profile;
    KeptRoundProvider kept;
    bool savesProfile;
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

TEST(ActionLogVersionTest, TheVersionResultAndRecordingLinesAreWrittenAndReadAndMayBeMissing) {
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

    // A round kept while its end is recorded says how, after its result.
    log.recording = RoundRecording{std::chrono::sys_days(std::chrono::year(2026) / 12 / 16) + std::chrono::minutes(12),
                                   5, "round-20261216T001200Z-12.txt"};
    std::stringstream recording;
    writeActionLog(recording, log);
    EXPECT_TRUE(
        recording.str().ends_with("result won turns-survived 24\nrecording ended 20261216T001200Z "
                                  "rounds-played 5 kept-as round-20261216T001200Z-12.txt\n"));
    EXPECT_EQ(readActionLog(recording), log);
    const std::string result = "vorrald-round 1\nseed 12\nresult lost turns-survived 3\n";
    std::istringstream withoutKeptLog(result + "recording ended 20261216T001200Z rounds-played 5\n");
    ASSERT_TRUE(readActionLog(withoutKeptLog).recording);
    for (const std::string& bad : std::vector<std::string>{
             std::string("vorrald-round 1\nseed 12\nrecording ended 20261216T001200Z rounds-played 5\n"),
             result + "recording ended 20261216T001200Z rounds-played 0\n",
             result + "recording ended 20261216T0012Z rounds-played 5\n",
             result + "recording ended 20261216T001200Z rounds-played 5 kept-as ../saves\n",
             result + "recording ended 20261216T001200Z rounds-played 5\n0 reroll\n",
         }) {
        std::istringstream text(bad);
        EXPECT_THROW(readActionLog(text), ActionLogError) << bad;
    }

    std::istringstream older("vorrald-round 1\nseed 12\n0 reroll\n");
    EXPECT_EQ(readActionLog(older).gameVersion, "");
    std::istringstream bad("vorrald-round 1\ngame-version\nseed 12\n");
    EXPECT_THROW(readActionLog(bad), ActionLogError);
}

// Ends the process that plays `play` as a kill would: nothing more reaches the disk.
void kill(KeptPlay& play) { play.round.game().keepWith(nullptr); }

// How many turns the idle bot takes to lose seed 4242; 0 when it does not lose in 200.
int idleTurnsToLose() {
    StepLogger logger;
    HeadlessWorld world(logger);
    HeadlessRound round(world);
    round.start(4242);
    for (int turns = 1; turns <= 200; ++turns) {
        round.playTurn();
        if (round.meta().finished()) return turns;
    }
    return 0;
}

// The record at the round's end runs once, as the round ends, whichever way it ends: the best
// round merged (the rows compare with the best before it), the round counted, its log kept among
// the last rounds, and no round left in progress.
TEST(KeptRoundTest, TheEndOfARoundIsRecordedOnceAsItEnds) {
    const int turnsToLose = idleTurnsToLose();
    ASSERT_GT(turnsToLose, 1);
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

// Every file under a folder, by its path there, and its bytes.
using Disk = std::map<std::string, std::string>;

Disk diskIn(const std::filesystem::path& folder) {
    Disk disk;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            disk[entry.path().lexically_relative(folder).generic_string()] = testing::readFile(entry.path());
    return disk;
}

void restore(const Disk& disk, const std::filesystem::path& folder) {
    for (const auto& [name, bytes] : disk) {
        std::filesystem::create_directories((folder / name).parent_path());
        testing::writeFile(folder / name, bytes);
    }
}

// Where the end of a round stands on `disk`, `before` being the disk as the round's last step began.
std::string endStage(const Disk& disk, const Disk& before) {
    std::string stage = "no kept round";
    if (const auto kept = disk.find(std::string(KeptRoundProvider::fileName)); kept != disk.end()) {
        std::istringstream text(kept->second);
        stage = readActionLog(text).recording ? "end kept" : "round in progress";
    }
    const auto logs = std::ranges::count_if(disk, [](const auto& file) { return file.first.starts_with("rounds/"); });
    stage += ", " + std::to_string(logs) + " logs";
    for (const auto& [name, bytes] : disk)
        if (name.ends_with("save") && before.contains(name) && before.at(name) != bytes) stage += ", profile saved";
    return stage;
}

// What the next starts on a disk find: the first as a kill left the disk, then one more on what
// the first left.
struct NextStarts {
    bool continueOffered = false;
    bool continueOfferedAfter = false;
    bool keptAfter = false;
    std::size_t logs = 0;
    Statistics totals;
    Statistics best;
    Achievements achievements;
    std::vector<std::string> troubles;
};

NextStarts startOn(const Disk& disk) {
    TempDirectory folder;
    restore(disk, folder.path());
    NextStarts found;
    {
        KeptWorld next(folder.path(), true);
        next.start();
        found.continueOffered = next.kept.keptRound().has_value();
        found.troubles = next.logger.troubles;
    }
    KeptWorld after(folder.path(), true);
    after.start();
    found.continueOfferedAfter = after.kept.keptRound().has_value();
    found.keptAfter = std::filesystem::exists(after.kept.file());
    found.logs = kept_round_logs::list(folder.path() / "rounds").size();
    found.totals = after.world.statistics.cumulativeStatistics();
    found.best = after.world.statistics.bestRoundStatistics();
    found.achievements = after.world.achievements.achievements();
    return found;
}

// A kill may stop the end of a round after any of its writes: the end written over the round in
// progress, its log kept, the profile saved, the round in progress removed. The next start then
// offers the round to continue (stopped before the first write), or leaves it counted once in the
// profile and listed once in the history, with nothing to continue, as the end run through does.
TEST(KeptRoundTest, AnEndStoppedAfterAnyOfItsWritesIsRecordedOnceAtTheNextStart) {
    const int turnsToLose = idleTurnsToLose();
    ASSERT_GT(turnsToLose, 1);
    struct Case {
        const char* name;
        sim::Policy policy;
        // Turns played before a kill, and then the end in the next run.
        int turns;
        std::function<void(KeptWorld&)> end;
    };
    const std::vector<Case> cases{
        {"lost by play", sim::Policy::idle, turnsToLose - 1,
         [](KeptWorld& w) {
             KeptPlay play(w);
             continueKept(w, play);
             play.play(sim::Policy::idle, 1);
             EXPECT_TRUE(play.round.meta().finished());
         }},
        {"abandoned", sim::Policy::greedy, 2,
         [](KeptWorld& w) {
             KeptPlay play(w);
             continueKept(w, play);
             play.round.game().abandon();
         }},
        {"abandoned from the main menu", sim::Policy::greedy, 2, [](KeptWorld& w) { w.kept.abandon(); }},
    };
    const std::vector<std::string> stages{"round in progress, 0 logs", "end kept, 0 logs", "end kept, 1 logs",
                                          "end kept, 1 logs, profile saved", "no kept round, 1 logs, profile saved"};
    for (const Case& c : cases) {
        TempDirectory folder;
        {
            KeptWorld first(folder.path(), true);
            first.start();
            first.run(first.profile.createSave("Quarvel"));
            KeptPlay play(first);
            play.round.start(4242);
            play.play(c.policy, c.turns);
            kill(play);
        }
        // The disk after each step of the end.
        std::vector<Disk> stops;
        {
            KeptWorld second(folder.path(), true);
            second.start();
            ASSERT_TRUE(second.kept.keptRound()) << c.name;
            const auto stop = [&] {
                Disk disk = diskIn(folder.path());
                if (stops.empty() || disk != stops.back()) stops.push_back(std::move(disk));
            };
            stop();
            second.logger.heard = stop;
            c.end(second);
            second.world.scheduler.runUntilIdle();
            second.logger.heard = nullptr;
            stop();
            EXPECT_EQ(second.logger.troubles, std::vector<std::string>{}) << c.name;
        }
        std::vector<std::string> stagesSeen;
        for (const Disk& disk : stops) stagesSeen.push_back(endStage(disk, stops.front()));
        ASSERT_EQ(stagesSeen, stages) << c.name;

        const NextStarts inProgress = startOn(stops.front());
        EXPECT_TRUE(inProgress.continueOffered && inProgress.continueOfferedAfter) << c.name;
        EXPECT_EQ(inProgress.totals.roundsPlayed, 0) << c.name;
        EXPECT_EQ(inProgress.logs, 0u) << c.name;
        const NextStarts throughout = startOn(stops.back());
        EXPECT_EQ(throughout.totals.roundsPlayed, 1) << c.name;
        for (std::size_t i = 1; i < stops.size(); ++i) {
            const NextStarts next = startOn(stops[i]);
            const std::string where = std::string(c.name) + ", stopped at: " + stages[i];
            EXPECT_FALSE(next.continueOffered || next.continueOfferedAfter || next.keptAfter) << where;
            EXPECT_EQ(next.logs, 1u) << where;
            EXPECT_EQ(next.totals.roundsPlayed, 1) << where;
            EXPECT_EQ(next.totals, throughout.totals) << where;
            EXPECT_EQ(next.best, throughout.best) << where;
            EXPECT_EQ(next.achievements, throughout.achievements) << where;
            EXPECT_EQ(next.troubles, std::vector<std::string>{}) << where;
        }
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
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].seed, 1u);
    EXPECT_FALSE(entries[0].log);
    ASSERT_TRUE(entries[1].log && entries[2].log);
    EXPECT_EQ(entries[1].seed, 7u);
    EXPECT_EQ(entries[2].log->seed, 4242u);
    EXPECT_GE(entries[1].endedAt, entries[2].endedAt);
    EXPECT_LE(entries[1].endedAt, std::chrono::system_clock::now());
    ASSERT_TRUE(entries[2].log->result);
    EXPECT_FALSE(entries[2].log->result->won);
    EXPECT_GT(entries[2].log->result->turnsSurvived, 0);
    EXPECT_EQ(entries[2].log->gameVersion, gameVersion());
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
        // Ended, it cannot say whether the profile counts it already.
        {"one that ended without how its end is recorded", thisVersion + "2 abandon\nresult lost turns-survived 0\n"},
        {"one whose end is not the one it says",
         thisVersion + "2 abandon\nresult won turns-survived 0\nrecording ended 20261216T001200Z rounds-played 1\n"},
    };
    for (const Case& c : cases) {
        TempDirectory folder;
        testing::writeFile(folder.path() / KeptRoundProvider::fileName, c.text);
        KeptWorld w(folder.path());
        w.start();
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
