#pragma once

#include <algorithm>
#include <chrono>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "keeping/kept_round_provider.h"
#include "keeping/round_replay.h"
#include "round/headless_round.h"
#include "support/round_log_round_trip.h"
#include "support/temp_directory.h"
#include "util/game_version.h"

namespace vorrald::testing {

// One run of the game as far as the kept round goes: the records its rounds report to and the
// round kept beside them in `folder`, on a clock that stands still so that every name it stamps is
// known. No profile is written.
struct KeptRoundRun {
    explicit KeptRoundRun(const std::filesystem::path& folder)
        : world(logger), kept(logger, world.achievements, world.statistics, nullptr, {folder, folder / "rounds"},
                              [] { return std::chrono::system_clock::time_point(std::chrono::hours(500000)); }) {}

    TroubleLogger logger;
    HeadlessWorld world;
    KeptRoundProvider kept;
};

inline std::vector<std::filesystem::path> keptRoundFilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code none;
    for (const auto& entry : std::filesystem::directory_iterator(folder, none)) files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

// A kept round that `run` could not play has been moved aside whole, named once and logged with
// the reason; none when so, otherwise what went wrong.
inline std::optional<std::string> setAsideFailure(KeptRoundRun& run, std::string_view bytes) {
    const auto troubles = [&] {
        return run.logger.troubles.empty() ? std::string() : ": " + run.logger.troubles.front();
    };
    const std::optional<std::filesystem::path> notice = run.kept.takeSetAsideNotice();
    if (!notice) return "neither kept nor set aside" + troubles();
    if (run.kept.keptRound()) return "set aside and still kept";
    if (std::filesystem::exists(run.kept.file())) return "set aside and still in place";
    if (readFile(*notice) != bytes) return "what was set aside is not what was kept";
    // The one thing logged, and why.
    const std::string logged = "KeptRound: round in progress set aside in " + notice->string() + ": ";
    const std::vector<std::string>& said = run.logger.troubles;
    if (said.size() != 1 || said.front().size() <= logged.size() || !said.front().starts_with(logged))
        return "set aside without its reason, or with more logged" + troubles();
    return std::nullopt;
}

// An end that a kill cut short, found by `run` in `text` and recorded at start-up on records that
// held nothing: counted once, its log kept (without how it was being recorded) when it names a kept
// log, and nothing left in place. None when so, otherwise what went wrong.
inline std::optional<std::string> endFoundFailure(KeptRoundRun& run, std::string_view text) {
    if (!run.logger.troubles.empty()) return "recording an end found: " + run.logger.troubles.front();
    if (std::filesystem::exists(run.kept.file())) return "neither kept nor set aside, and still in place";
    ActionLog log;
    try {
        log = readActionLogText(text);
    } catch (const ActionLogError& e) {
        return std::string("neither kept nor set aside, and unreadable: ") + e.what();
    }
    if (!log.recording) return "neither kept nor set aside, and not an end";
    const bool named = !log.recording->keptAs.empty();
    log.recording.reset();
    const auto logs = keptRoundFilesIn(run.kept.keptLogsFolder());
    if (logs.size() != (named ? 1u : 0u)) return "an end found left " + std::to_string(logs.size()) + " round logs";
    if (named && readFile(logs.front()) != writtenActionLog(log))
        return "an end found was kept otherwise: " + readFile(logs.front()).substr(0, 400);
    if (run.world.statistics.cumulativeStatistics().roundsPlayed != 1) return "an end found counted other than once";
    return std::nullopt;
}

// What became of a text found as the round in progress at start-up.
enum class KeptRoundOutcome { setAsideAtStart, setAsideWhenPlayed, recorded, endRecordedAtStart };

// What the round kept in progress promises, for any text found in its file at start-up, with two
// runs of the game side by side in `scratch` (emptied first): the file is read, or moved aside
// whole, named and logged with the reason, or is an end cut short and recorded at once (see
// `endFoundFailure`). What is read is of this version; kept again (as after
// the next action) it reads back equal in the other run and is kept there to the same bytes. Then
// the first run continues it as the game screen does and gives it up there (unless its last turn
// already ended it), while the second gives it up from the main menu: either both set it aside,
// counting nothing, or both record the same round once, holding every action read and its result,
// and count it alike. Nothing is logged as going wrong. None when the text keeps the promise;
// otherwise what broke it.
inline std::optional<std::string> keptRoundFailure(std::string_view text, const std::filesystem::path& scratch,
                                                   KeptRoundOutcome* outcome = nullptr) {
    std::filesystem::remove_all(scratch);
    const std::filesystem::path continuedFolder = scratch / "continued", abandonedFolder = scratch / "abandoned";
    std::filesystem::create_directories(continuedFolder);
    std::filesystem::create_directories(abandonedFolder);

    writeFile(continuedFolder / KeptRoundProvider::fileName, text);
    KeptRoundRun continued(continuedFolder);
    continued.kept.load();
    // As the game does once the profile is loaded (none here: the records start empty).
    continued.kept.recordEndFound();
    if (!continued.kept.keptRound()) {
        const std::string setAsideName = std::string(KeptRoundProvider::fileName) + ".set-aside-";
        if (std::ranges::none_of(keptRoundFilesIn(continuedFolder), [&](const std::filesystem::path& file) {
                return file.filename().string().starts_with(setAsideName);
            })) {
            if (auto failure = endFoundFailure(continued, text)) return failure;
            if (outcome) *outcome = KeptRoundOutcome::endRecordedAtStart;
            return std::nullopt;
        }
        if (auto failure = setAsideFailure(continued, text)) return failure;
        if (outcome) *outcome = KeptRoundOutcome::setAsideAtStart;
        return std::nullopt;
    }
    const ActionLog log = *continued.kept.keptRound();
    if (log.gameVersion != gameVersion()) return "a round of version '" + log.gameVersion + "' was kept";

    if (!continued.kept.keep(log)) return "keeping what was read failed: " + *continued.kept.lastWriteError();
    const std::string kept = readFile(continued.kept.file());
    writeFile(abandonedFolder / KeptRoundProvider::fileName, kept);
    KeptRoundRun abandoned(abandonedFolder);
    abandoned.kept.load();
    if (!abandoned.kept.keptRound() || !(*abandoned.kept.keptRound() == log))
        return "what was kept reads back different: " + kept.substr(0, 400);
    if (!abandoned.kept.keep(log) || readFile(abandoned.kept.file()) != kept)
        return "keeping it again gives other bytes: " + kept.substr(0, 400);

    const Statistics before = continued.world.statistics.cumulativeStatistics();
    std::optional<std::string> refused;
    {
        HeadlessRound round(continued.world);
        try {
            rebuildRound(round.game(), continued.world.scheduler, log, continued.logger);
        } catch (const ReplayError& e) {
            continued.world.scheduler.cancelWaits();
            continued.world.statistics.setRoundAside();
            continued.kept.setAside(e.what());
            refused = e.what();
        } catch (const std::exception& e) {
            return std::string("continuing threw ") + e.what();
        }
        if (!refused) {
            if (round.game().actionLog().actions != log.actions)
                return "the continued round took other actions than the kept ones: " +
                       writtenActionLog(round.game().actionLog());
            if (round.meta().finished()) {
                continued.kept.roundEnded(round.game().actionLog());
            } else {
                round.game().keepWith(&continued.kept);
                round.game().abandon();
            }
        }
    }
    try {
        abandoned.kept.abandon();
    } catch (const std::exception& e) {
        return std::string("giving it up from the main menu threw ") + e.what();
    }

    if (refused) {
        if (!refused->starts_with("action ")) return "a refusal without its action: " + *refused;
        for (KeptRoundRun* run : {&continued, &abandoned}) {
            if (auto failure = setAsideFailure(*run, kept)) return (run == &abandoned ? "given up: " : "") + *failure;
            if (!(run->world.statistics.cumulativeStatistics() == before))
                return (run == &abandoned ? "given up: " : "continued: ") +
                       std::string("a round set aside was counted, refused for: ") + *refused;
        }
        if (outcome) *outcome = KeptRoundOutcome::setAsideWhenPlayed;
        return std::nullopt;
    }

    std::vector<std::string> recorded;
    for (KeptRoundRun* run : {&continued, &abandoned}) {
        const char* which = run == &continued ? "continued and given up: " : "given up from the main menu: ";
        if (!run->logger.troubles.empty()) return which + run->logger.troubles.front();
        if (run->kept.keptRound() || std::filesystem::exists(run->kept.file()) || run->kept.takeSetAsideNotice())
            return std::string(which) + "still kept, or set aside";
        const auto logs = keptRoundFilesIn(run->kept.keptLogsFolder());
        if (logs.size() != 1) return which + std::to_string(logs.size()) + " round logs kept";
        recorded.push_back(readFile(logs.front()));
    }
    if (recorded[0] != recorded[1])
        return "given up on screen and from the main menu, the round is recorded otherwise:\n" + recorded[0] + "\n" +
               recorded[1];
    const ActionLog ended = readActionLogText(recorded[0]);
    if (!ended.result || ended.actions.size() < log.actions.size() ||
        !std::equal(log.actions.begin(), log.actions.end(), ended.actions.begin()))
        return "the recorded round is not the kept one, ended: " + recorded[0];
    const Statistics& counted = continued.world.statistics.cumulativeStatistics();
    if (counted.roundsPlayed != before.roundsPlayed + 1) return "the round counted other than once";
    if (!(counted == abandoned.world.statistics.cumulativeStatistics()) ||
        !(continued.world.statistics.bestRoundStatistics() == abandoned.world.statistics.bestRoundStatistics()) ||
        !(continued.world.achievements.achievements() == abandoned.world.achievements.achievements()))
        return "given up on screen and from the main menu, the round counts otherwise";
    if (outcome) *outcome = KeptRoundOutcome::recorded;
    return std::nullopt;
}

}  // namespace vorrald::testing
