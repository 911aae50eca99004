/*
 * Keeps the unfinished round both in memory and in one file, and moves it through its life: read
 * and checked at start-up, rewritten as the round reports changes, then archived and deleted at
 * the end. `keptRound_` and the file are not always in step: when a round ends the memory is
 * cleared at once, but the file stays until the profile save has completed. A log that cannot be
 * played leaves through `setAside`, which clears the memory and raises the notice.
 */
#include "round/kept_round_provider.h"

#include <sstream>
#include <utility>

#include "async/detached.h"
#include "profile/player_save_provider.h"
#include "round/kept_round_logs.h"
#include "round/round_replay.h"
#include "util/file_io.h"
#include "util/game_version.h"
#include "util/utc_stamp.h"

namespace vorrald {

namespace {

constexpr const char* source = "KeptRound";

}  // namespace

KeptRoundProvider::KeptRoundProvider(Logger& logger, AchievementsProvider& achievements, StatisticsProvider& statistics,
                                     PlayerSaveProvider* playerSave, Places places, Clock clock)
    : logger_(logger), achievements_(achievements), statistics_(statistics), folder_(std::move(places.folder)),
      keptLogs_(std::move(places.keptLogs)), playerSave_(playerSave), clock_(std::move(clock)) {}

void KeptRoundProvider::load() {
    const std::filesystem::path path = file();
    removeUnfinishedWrite(path);
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return;
    try {
        std::istringstream text(readWholeFile(path, kept_round_logs::maxLogBytes));
        ActionLog log = readActionLog(text);
        // The version is compared before the replay, so a log from another version is not run
        // against these rules at all.
        if (log.gameVersion != gameVersion()) {
            setAside(
                "written by " +
                (log.gameVersion.empty() ? std::string("a version that is not named") : "version " + log.gameVersion) +
                ", this is version " + std::string(gameVersion()));
            return;
        }
        // Played through out of sight first: rebuilt on the profile's records, a log that goes on
        // past the round's end would have the end counted before the rest was refused.
        if (const std::optional<std::string> refused = replayRefusal(log, logger_)) {
            setAside(*refused);
            return;
        }
        keptRound_ = std::move(log);
        notifyListeners();
    } catch (const ActionLogError& e) {
        setAside(e.what());
    } catch (const std::exception& e) {
        // Perhaps only for now (a permission, a disk not there yet): the file stays for the next start.
        logger_.log(LogLevel::error, "could not read the round in progress: " + std::string(e.what()), source);
    }
}

bool KeptRoundProvider::keep(const ActionLog& log) {
    std::ostringstream text;
    writeActionLog(text, log);
    try {
        replaceFileContent(file(), text.str());
    } catch (const std::exception& e) {
        // Only the first of a run of failures notifies, though each one is logged. `keptRound_`
        // still holds the last log that was written successfully.
        const bool first = !lastWriteError_;
        lastWriteError_ = e.what();
        logger_.log(LogLevel::error, "could not keep the round in progress: " + *lastWriteError_, source);
        if (first) notifyListeners();
        return false;
    }
    // Listeners hear of a round appearing or of an error clearing, not of every rewritten log.
    // This has to be worked out before the two members are overwritten below.
    const bool changed = lastWriteError_.has_value() || !keptRound_;
    lastWriteError_.reset();
    keptRound_ = log;
    if (changed) notifyListeners();
    return true;
}

void KeptRoundProvider::roundEnded(const ActionLog& log) {
    // Cleared before `record` starts, because `record` later reads an empty `keptRound_` as the
    // sign that no new round has begun.
    keptRound_.reset();
    notifyListeners();
    startDetached(record(log), logger_, source);
}

// The log is taken by value because the coroutine can outlive the caller's reference while it
// waits for the save. A failed archive is only logged and does not stop the save. If the save
// throws, `forget` is not reached and the round's file remains.
Task<void> KeptRoundProvider::record(ActionLog log) {
    if (!keptLogs_.empty()) {
        try {
            const auto kept = kept_round_logs::keep(keptLogs_, log, clock_());
            logger_.log(LogLevel::info, "round log kept in " + kept.string(), source);
        } catch (const std::exception& e) {
            logger_.log(LogLevel::warning, std::string("round log not kept: ") + e.what(), source);
        }
    }
    if (playerSave_) co_await playerSave_->save();
    // A round begun meanwhile keeps its own log under the same name.
    if (!keptRound_) forget();
}

void KeptRoundProvider::forget() {
    // A file that is already gone is not an error here, so this may be called when nothing was
    // written.
    std::error_code error;
    std::filesystem::remove(file(), error);
    if (error) logger_.log(LogLevel::warning, "could not remove the round in progress: " + error.message(), source);
}

void KeptRoundProvider::setAside(const std::string& why) {
    const std::filesystem::path path = file();
    const std::optional<std::filesystem::path> target = freeNameBeside(path, ".set-aside-" + utcFileStamp(clock_()));
    std::error_code error;
    if (target) std::filesystem::rename(path, *target, error);
    const bool moved = target && !error;
    if (moved) {
        logger_.log(LogLevel::warning, "round in progress set aside in " + target->string() + ": " + why, source);
    } else {
        // Left in place, it would be refused again at every start: better gone than in the way.
        logger_.log(LogLevel::error,
                    "could not move the round in progress aside (" + why +
                        "): " + (target ? error.message() : std::string("no free name")),
                    source);
        forget();
    }
    keptRound_.reset();
    setAsideNotice_ = moved ? *target : path;
    notifyListeners();
}

void KeptRoundProvider::abandon() {
    if (!keptRound_) return;
    // A copy, since the call below receives this object as the round's keeper, and `roundEnded`
    // resets `keptRound_`, which would leave a reference into it dangling.
    const ActionLog log = *keptRound_;
    try {
        abandonLoggedRound(log, logger_, achievements_, statistics_, *this);
    } catch (const ReplayError& refused) {
        setAside(refused.what());
    }
}

std::optional<std::filesystem::path> KeptRoundProvider::takeSetAsideNotice() {
    return std::exchange(setAsideNotice_, std::nullopt);
}

}  // namespace vorrald
