#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "async/task.h"
#include "keeping/action_log.h"
#include "keeping/round_keeping.h"
#include "util/base_provider.h"
#include "util/logger.h"

namespace vorrald {

class AchievementsProvider;
class PlayerSaveProvider;
class StatisticsProvider;

// The round kept beside the profile, for as long as the application runs: the log of the round in
// progress, written safely (a new file renamed over the old) after every action and every turn so
// that a game closed or killed can continue it, and the end of every round recorded on disk. The
// profile keeps only finished rounds (see `StatisticsProvider::beginRound`), so a continued round
// is played again from its log and counts once.
//
// A round's end is recorded in steps that a kill may cut short anywhere: first its log, with its
// result and how it is being recorded (`RoundRecording`), is written over the round in progress,
// which is then never continued; then its log is kept among the last rounds, the profile saved,
// and the kept round removed. The next start finishes what is left of that, once
// (`recordEndFound`).
//
// A kept round that another version of the game wrote, or that cannot be read or followed, is
// moved aside with a UTC stamp in its name and named once (`takeSetAsideNotice`). Listeners are
// notified when the kept round, the notice or the write error changes.
class KeptRoundProvider final : public BaseProvider, public RoundKeeping {
public:
    static constexpr std::string_view fileName = "round-in-progress.txt";
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // The records every round reports to, and where things go: `folder` is the profile's,
    // `keptLogs` the folder of the last rounds' logs; `playerSave` writes the profile (none: nothing
    // is saved).
    struct Places {
        std::filesystem::path folder;
        std::filesystem::path keptLogs;
    };
    KeptRoundProvider(Logger& logger, AchievementsProvider& achievements, StatisticsProvider& statistics,
                      PlayerSaveProvider* playerSave, Places places, Clock clock = std::chrono::system_clock::now);

    // Reads the kept round at start-up: the log of a round left unfinished, or none. A round that
    // cannot be followed is set aside now, before anything of it is counted. A round whose end was
    // being recorded is not offered to continue: it waits for `recordEndFound`.
    void load();
    // Once the profile is loaded (its records say whether they hold it): finishes recording the
    // end that `load` found. Unless the records count it already, the round is rebuilt on them to
    // its end and the profile saved; its log is kept among the last rounds unless it is there; then
    // the kept round is removed. Nothing without such an end.
    void recordEndFound();

    // The log of the round left in progress, as read at start-up or written since; none when no
    // round is kept.
    const std::optional<ActionLog>& keptRound() const { return keptRound_; }
    std::filesystem::path file() const { return folder_ / fileName; }
    // Where the logs of the last rounds are kept.
    const std::filesystem::path& keptLogsFolder() const { return keptLogs_; }

    // The round's log, written over the kept one. Returns false, naming the reason in
    // `lastWriteError` and notifying once, when the write fails.
    bool keep(const ActionLog& log);
    // The kept round cannot be played (another version wrote it, or the rules refuse it, `why`): it
    // is moved aside and named once.
    void setAside(const std::string& why);
    // The player gives the kept round up without playing on: it is rebuilt and recorded as lost,
    // as giving up on screen does; one the rules refuse is set aside.
    void abandon();

    // Why the last write of the round in progress failed; cleared by the next one that succeeds.
    const std::optional<std::string>& lastWriteError() const { return lastWriteError_; }
    // Where a kept round that could not be played was moved, once: the next call returns none.
    std::optional<std::filesystem::path> takeSetAsideNotice();

    // RoundKeeping
    void roundChanged(const ActionLog& log) override { keep(log); }
    // The end of a round, given up or not (see the steps above); the records already count it.
    void roundEnded(const ActionLog& log) override;

private:
    // Writes the log over the kept round; why it could not, or none.
    std::optional<std::string> write(const ActionLog& log);
    // The steps of an end that follow its write (`written`, the count of writes after it): the log
    // kept among the last rounds unless it is there, the profile saved when `save`, and the kept
    // round removed unless something was written over it meanwhile.
    Task<void> record(ActionLog log, bool save, std::uint64_t written);
    void forget();

    Logger& logger_;
    AchievementsProvider& achievements_;
    StatisticsProvider& statistics_;
    std::filesystem::path folder_;
    std::filesystem::path keptLogs_;
    PlayerSaveProvider* playerSave_;
    Clock clock_;
    std::optional<ActionLog> keptRound_;
    // The end that `load` found, until `recordEndFound`.
    std::optional<ActionLog> endFound_;
    // How many times the kept round has been written.
    std::uint64_t writes_ = 0;
    std::optional<std::string> lastWriteError_;
    std::optional<std::filesystem::path> setAsideNotice_;
};

}  // namespace vorrald
