#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "async/task.h"
#include "round/action_log.h"
#include "round/round_keeping.h"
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
    // cannot be followed is set aside now, before anything of it is counted.
    void load();

    // The log of the round left in progress, as read at start-up or written since; none when no
    // round is kept.
    const std::optional<ActionLog>& keptRound() const { return keptRound_; }
    std::filesystem::path file() const { return folder_ / fileName; }
    // Where the logs of the last rounds are kept.
    const std::filesystem::path& keptLogsFolder() const { return keptLogs_; }

    // The round's log, written over the kept one. Returns false, naming the reason in
    // `lastWriteError` and notifying once, when the write fails.
    bool keep(const ActionLog& log);
    // The end of a round: its log goes among the last rounds kept, the profile is saved, and then
    // the round in progress is removed (a kill in between leaves it to be continued and recorded,
    // rather than a round lost).
    Task<void> record(ActionLog log);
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
    void roundEnded(const ActionLog& log) override;

private:
    void forget();

    Logger& logger_;
    AchievementsProvider& achievements_;
    StatisticsProvider& statistics_;
    std::filesystem::path folder_;
    std::filesystem::path keptLogs_;
    PlayerSaveProvider* playerSave_;
    Clock clock_;
    std::optional<ActionLog> keptRound_;
    std::optional<std::string> lastWriteError_;
    std::optional<std::filesystem::path> setAsideNotice_;
};

}  // namespace vorrald
