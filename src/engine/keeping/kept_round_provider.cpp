/*
 * Keeps a round's log on disk while it is played, then carries its end through to the kept logs
 * and the saved profile. During play a reported log goes through keep and write; an end goes
 * through roundEnded, which writes the log with its recording details before record takes the
 * remaining steps. At start-up load sorts what it finds into a round to continue, an end to finish
 * or a file to set aside. recordEndFound must come after load and after the profile is loaded,
 * since it compares the loaded statistics with the recorded count.
 */
#include "keeping/kept_round_provider.h"

#include <sstream>
#include <utility>

#include "async/detached.h"
#include "keeping/kept_round_logs.h"
#include "keeping/round_replay.h"
#include "profile/player_save_provider.h"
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
        // Checked before the replay, whose outcome depends on the rules of the running version. A
        // log without a version line has an empty gameVersion and is refused here too.
        if (log.gameVersion != gameVersion()) {
            setAside(
                "written by " +
                (log.gameVersion.empty() ? std::string("a version that is not named") : "version " + log.gameVersion) +
                ", this is version " + std::string(gameVersion()));
            return;
        }
        // Ended, it could not be told whether the profile counts it already.
        if (log.result && !log.recording) {
            setAside("it ended, but does not say how its end is recorded");
            return;
        }
        // Played through out of sight first: rebuilt on the profile's records, a log that goes on
        // past the round's end would have the end counted before the rest was refused; an end must
        // be the one its log says.
        if (const std::optional<std::string> refused = replayRefusal(log, logger_)) {
            setAside(*refused);
            return;
        }
        if (log.recording) {
            logger_.log(LogLevel::info,
                        "the end of a round was being recorded: it is finished once the profile is loaded", source);
            // keptRound_ stays empty, so the round is not offered to continue, and listeners have
            // no change to hear of.
            endFound_ = std::move(log);
            return;
        }
        keptRound_ = std::move(log);
        notifyListeners();
    } catch (const ActionLogError& e) {
        // This handler has to stand before the one for std::exception, its base: text that does
        // not parse will not improve by waiting, so it is moved aside instead of being left for
        // the next start.
        setAside(e.what());
    } catch (const std::exception& e) {
        // Perhaps only for now (a permission, a disk not there yet): the file stays for the next start.
        logger_.log(LogLevel::error, "could not read the round in progress: " + std::string(e.what()), source);
    }
}

void KeptRoundProvider::recordEndFound() {
    if (!endFound_) return;
    // Emptying endFound_ while taking it makes a second call do nothing, so the end cannot be
    // counted twice.
    ActionLog log = *std::exchange(endFound_, std::nullopt);
    // The profile's rounds played reach the end's only once it was saved with the round.
    const bool counted = statistics_.settledCumulativeStatistics().roundsPlayed >= log.recording->roundsPlayed;
    // With rounds-played 5 in the log, a profile loaded at 4 was not saved with this round, so it
    // is replayed onto the records; at 5 or more only the log and the file are left to deal with.
    if (!counted) {
        try {
            replayLoggedEnd(log, logger_, achievements_, statistics_);
        } catch (const ReplayError& refused) {
            setAside(refused.what());
            return;
        }
    }
    logger_.log(LogLevel::info,
                std::string("recording the end of round ") + std::to_string(log.seed) +
                    (counted ? ", which the profile counts already" : ", counted now"),
                source);
    startDetached(record(std::move(log), !counted, writes_), logger_, source);
}

bool KeptRoundProvider::keep(const ActionLog& log) {
    if (const std::optional<std::string> failed = write(log)) {
        // A run of failing writes notifies once, at its first failure. keptRound_ is left as it
        // was, still holding the last log accepted.
        const bool first = !lastWriteError_;
        lastWriteError_ = *failed;
        logger_.log(LogLevel::error, "could not keep the round in progress: " + *lastWriteError_, source);
        if (first) notifyListeners();
        return false;
    }
    // Ordinary updates during play do not notify; listeners hear of a round appearing or of a
    // write error clearing.
    const bool changed = lastWriteError_.has_value() || !keptRound_;
    lastWriteError_.reset();
    keptRound_ = log;
    if (changed) notifyListeners();
    return true;
}

std::optional<std::string> KeptRoundProvider::write(const ActionLog& log) {
    std::ostringstream text;
    writeActionLog(text, log);
    try {
        replaceFileContent(file(), text.str());
    } catch (const std::exception& e) {
        return e.what();
    }
    // Counted after success only: a failed write must not make a pending record believe that the
    // file now belongs to another round.
    ++writes_;
    return std::nullopt;
}

void KeptRoundProvider::roundEnded(const ActionLog& log) {
    ActionLog ended = log;
    RoundRecording& recording = ended.recording.emplace();
    // The stamp in the log and in the file name has whole seconds, so the fraction is dropped here
    // to match what a later start reads back.
    recording.endedAt = std::chrono::floor<std::chrono::seconds>(clock_());
    // The records already include this round: after four earlier rounds this stores 5, the number
    // recordEndFound compares with.
    recording.roundsPlayed = statistics_.settledCumulativeStatistics().roundsPlayed;
    if (!keptLogs_.empty()) {
        try {
            recording.keptAs = kept_round_logs::freeName(keptLogs_, log, recording.endedAt).filename().string();
        } catch (const std::exception& e) {
            logger_.log(LogLevel::warning, std::string("round log not kept: ") + e.what(), source);
        }
    }
    if (const std::optional<std::string> failed = write(ended)) {
        logger_.log(LogLevel::error, "could not keep the round's end: " + *failed, source);
        // Counted now, the round must not be continued and counted again.
        forget();
    } else {
        logger_.log(LogLevel::info, "round ended: kept until it is recorded", source);
    }
    keptRound_.reset();
    notifyListeners();
    // writes_ is read after the end's own write and so includes it. If that write made it 7, a new
    // round's first write makes it 8, and record then leaves the file alone.
    startDetached(record(std::move(ended), true, writes_), logger_, source);
}

// The log is taken by value because the coroutine can be suspended in the save after its caller
// has returned.
Task<void> KeptRoundProvider::record(ActionLog log, bool save, std::uint64_t written) {
    const RoundRecording recording = *log.recording;
    // The last rounds' logs say how each round ended, not how it was recorded.
    log.recording.reset();
    if (!keptLogs_.empty() && !recording.keptAs.empty()) {
        try {
            // A log already there comes from an earlier attempt that was cut short. Calling keep
            // again would find the name taken and write a second copy ending in "-2".
            if (!std::filesystem::exists(keptLogs_ / recording.keptAs)) {
                const auto kept = kept_round_logs::keep(keptLogs_, log, recording.endedAt);
                logger_.log(LogLevel::info, "round log kept in " + kept.string(), source);
            }
        } catch (const std::exception& e) {
            logger_.log(LogLevel::warning, std::string("round log not kept: ") + e.what(), source);
        }
    }
    // The kept round is removed only after this wait. If the process stops here, or the save
    // throws, the file remains and the next start can finish the end.
    if (save && playerSave_) co_await playerSave_->save();
    logger_.log(LogLevel::info, "round recorded", source);
    // A round begun meanwhile keeps its own log under the same name.
    if (writes_ == written) forget();
}

void KeptRoundProvider::forget() {
    std::error_code error;
    // A file that is already gone is not reported as an error, so calling this twice for one round
    // is harmless.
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
    // A copy is needed: abandoning reaches roundEnded on this same object, which resets keptRound_
    // while the log is still in use.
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
