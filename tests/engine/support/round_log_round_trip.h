#pragma once

#include <exception>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "keeping/action_log.h"
#include "keeping/round_replay.h"
#include "round/headless_round.h"
#include "util/logger.h"

namespace vorrald::testing {

// Keeps what is logged at warning and above, and asks for nothing below (the round's pipeline
// formats its debug lines only for a logger that wants them).
class TroubleLogger final : public Logger {
public:
    std::vector<std::string> troubles;

    bool wants(LogLevel level) const override { return level >= LogLevel::warning; }
    void log(LogLevel level, std::string_view message, std::string_view source) override {
        if (level >= LogLevel::warning) troubles.push_back(std::string(source) + ": " + std::string(message));
    }
    using Logger::log;
};

inline std::string writtenActionLog(const ActionLog& log) {
    std::ostringstream text;
    writeActionLog(text, log);
    return text.str();
}

inline ActionLog readActionLogText(std::string_view text) {
    std::istringstream in{std::string(text)};
    return readActionLog(in);
}

// What became of a text given to the round log's reader and then to the replay.
enum class RoundLogOutcome { refusedByReader, refusedByReplay, replayed };

// What the round log's reader, writer and replay promise, for any text, as `vorrald-sim replay`
// uses them: the reader refuses it with an ActionLogError naming the line, or reads it; what it
// reads is written, reads back equal and is written again to the same bytes; and the replay either
// refuses it with a ReplayError naming the action, or plays it to the end, taking every action
// where the log has it (so the round's own log holds the same actions) with nothing logged as
// going wrong. None when the text keeps the promise; otherwise what broke it.
inline std::optional<std::string> roundLogFailure(std::string_view text, RoundLogOutcome* outcome = nullptr) {
    std::string stage = "reading";
    ActionLog log;
    try {
        log = readActionLogText(text);
        stage = "writing what was read";
        const std::string written = writtenActionLog(log);
        stage = "reading what was written";
        const ActionLog again = readActionLogText(written);
        if (!(again == log)) return "what was written reads back different: " + written.substr(0, 400);
        stage = "writing again";
        if (writtenActionLog(again) != written) return "writing again gives other bytes: " + written.substr(0, 400);
    } catch (const ActionLogError& e) {
        if (stage != "reading") return stage + " threw ActionLogError: " + e.what();
        if (!std::string_view(e.what()).starts_with("line "))
            return std::string("a refusal without its line: ") + e.what();
        if (outcome) *outcome = RoundLogOutcome::refusedByReader;
        return std::nullopt;
    } catch (const std::exception& e) {
        return stage + " threw " + e.what();
    }

    TroubleLogger logger;
    HeadlessWorld world(logger);
    std::optional<std::string> failure;
    {
        HeadlessRound round(world);
        try {
            replayRound(round, log);
            const ActionLog& replayed = round.game().actionLog();
            if (replayed.seed != log.seed || replayed.actions != log.actions)
                failure = "the replayed round took other actions than the log's: " + writtenActionLog(replayed);
            if (outcome) *outcome = RoundLogOutcome::replayed;
        } catch (const ReplayError& e) {
            if (!std::string_view(e.what()).starts_with("action "))
                failure = std::string("a refusal without its action: ") + e.what();
            if (outcome) *outcome = RoundLogOutcome::refusedByReplay;
        } catch (const std::exception& e) {
            failure = std::string("replaying threw ") + e.what();
        }
        // What the last action started plays out as the round is left.
    }
    if (!failure && !logger.troubles.empty()) failure = "the replay logged " + logger.troubles.front();
    return failure;
}

}  // namespace vorrald::testing
