// vorrald-sim: plays whole rounds at full speed on the virtual clock, or runs a scenario script.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "greedy_policy.h"
#include "keeping/round_replay.h"
#include "round/headless_round.h"
#include "scenario.h"
#include "util/game_version.h"

namespace {

using namespace vorrald;
using namespace vorrald::sim;

// Bounds each round in `play`, so that a round that is never decided still ends. The usage text
// prints the same constant.
constexpr int turnLimit = 1000;

void printUsage(std::ostream& out) {
    out << "usage:\n"
           "  vorrald-sim play [--rounds N] [--seed S] [--policy idle|greedy|guard] [--log FILE]\n"
           "      plays N whole rounds (default 1); round i uses the round seed S + i (default S = 1),\n"
           "      which must stay within 32 bits. --log writes the last round's log for 'replay'.\n"
           "      idle never buys.\n"
        << greedyRules << guardRules << "      A round still undecided after " << turnLimit
        << " turns stops as unfinished.\n"
           "  vorrald-sim scenario FILE\n"
           "      runs a scenario script ('-' reads standard input) against a fresh round, one command\n"
           "      a line ('#' starts a comment); KIND and NAME are display names and may hold spaces:\n"
           "        seed N (first line only)   put KIND X Y   effect NAME STRENGTH X Y [SX SY]\n"
           "        pawns N   shop SLOT KIND   inventory SLOT KIND   turn-index N   show\n"
           "        buy SLOT X Y   buy-to-inventory SLOT INV   place INV X Y   move-inventory FROM TO\n"
           "        move-king X Y   reroll   upgrade-shop   upgrade-inventory   turn [N]\n"
           "      Numbers go up to 1000000 either way and coordinates up to 1000 (a seed: 32 bits).\n"
           "      A refused action prints 'refused <line>'; a bad line prints 'error line N: <reason>'\n"
           "      and exits with status 2.\n"
           "  vorrald-sim replay FILE\n"
           "      plays a round log that the game keeps (its seed and the player's actions) and prints\n"
           "      the outcome and the round's statistics as the game-over screen shows them; a log that\n"
           "      cannot be read or followed exits with status 2. A log written by another version of\n"
           "      the game (its 'game-version' line) is played with a note on stderr.\n";
}

// Returns the exit status, so that callers can write `return usageError(...)`. The text goes to
// stderr, which keeps stdout for results.
int usageError(const std::string& message) {
    std::cerr << "vorrald-sim: " << message << "\n";
    printUsage(std::cerr);
    return 2;
}

// Accepts the text only when stoll consumed it whole: for "12x" it stops after 2 of 3 characters
// and the result is nothing. Empty text, text without a number and values beyond 64 bits make
// stoll throw, which also ends as nothing.
std::optional<std::int64_t> parseInteger(const std::string& text) {
    try {
        std::size_t used = 0;
        const long long value = std::stoll(text, &used);
        if (used == text.size()) return value;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

struct PlayOptions {
    std::int64_t rounds = 1;
    std::int64_t seed = 1;
    Policy policy = Policy::idle;
    std::string logFile;
};

// Plays the rounds one after another in a single world, so the clock and the statistics provider
// carry over while each round gets a new HeadlessRound. Expects at least one round and seeds that
// fit in 32 bits; runPlay checks both.
int play(const PlayOptions& options) {
    StreamLogger logger(std::cerr, LogLevel::warning);
    HeadlessWorld world(logger);
    std::uint64_t won = 0, lost = 0, events = 0, allTurns = 0;
    const auto wallStart = std::chrono::steady_clock::now();
    // The rounds share this clock, so the difference from this reading covers the whole run.
    const Duration virtualStart = world.scheduler.now();

    for (std::int64_t i = 0; i < options.rounds; ++i) {
        const auto seed = static_cast<std::uint32_t>(options.seed + i);
        HeadlessRound round(world);
        round.start(seed);
        int turns = 0;
        // The state is tested before each turn, so a finished round is neither planned nor played
        // further. A round decided on its 1000th turn still counts as won or lost, because the
        // outcome is read from the state and not from the turn count.
        while (!round.meta().finished() && turns < turnLimit) {
            planTurn(options.policy, round);
            round.playTurn();
            ++turns;
        }
        const GameMetaState end = round.meta().state();
        const char* outcome = end == GameMetaState::won ? "won" : end == GameMetaState::lost ? "lost" : "unfinished";
        // The comparison adds 1 or 0. An unfinished round raises neither count, so won and lost
        // can add up to less than the number of rounds.
        won += end == GameMetaState::won;
        lost += end == GameMetaState::lost;
        events += round.eventsHandled();
        allTurns += static_cast<std::uint64_t>(turns);
        if (!options.logFile.empty() && i + 1 == options.rounds) {
            std::ofstream log(options.logFile);
            writeActionLog(log, round.game().actionLog());
            // A file that could not be opened is already in a failed state, so this one test after
            // the flush covers opening and writing alike. On failure the last round's line and the
            // summary are not printed.
            if (!log.flush()) {
                std::cerr << "vorrald-sim: cannot write " << options.logFile << "\n";
                return 2;
            }
        }
        std::cout << "round seed=" << seed << " outcome=" << outcome << " turns=" << turns
                  << " kills=" << world.statistics.roundStatistics().piecesKilled
                  << " pawns=" << round.game().state().pawns << " events=" << round.eventsHandled() << "\n";
    }

    const double wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
    const auto virtualMs = (world.scheduler.now() - virtualStart).count();
    const double wallS = wallMs / 1000.0;
    char summary[320];
    // The casts match the integers to %lld and %llu. Both rates fall back to 0 when no wall time
    // was measured. As an example, 60000 virtual ms in 50 wall ms give speedup=1200, and 30 turns
    // in 4 rounds give mean_turns=7.50.
    std::snprintf(summary, sizeof summary,
                  "summary rounds=%lld won=%llu lost=%llu events=%llu wall_ms=%.0f virtual_ms=%lld events_per_s=%.0f "
                  "speedup=%.0f mean_turns=%.2f\n",
                  static_cast<long long>(options.rounds), static_cast<unsigned long long>(won),
                  static_cast<unsigned long long>(lost), static_cast<unsigned long long>(events), wallMs,
                  static_cast<long long>(virtualMs), wallS > 0 ? events / wallS : 0.0,
                  wallMs > 0 ? virtualMs / wallMs : 0.0,
                  static_cast<double>(allTurns) / static_cast<double>(options.rounds));
    std::cout << summary;
    return 0;
}

int runPlay(const std::vector<std::string>& args) {
    PlayOptions options;
    // Options come in pairs: the `++i` in the body takes the value and the loop's own moves on to
    // the next flag. A repeated option replaces the earlier value.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (i + 1 >= args.size()) return usageError("missing value after " + flag);
        const std::string& value = args[++i];
        if (flag == "--rounds" || flag == "--seed") {
            const auto number = parseInteger(value);
            // A seed may be 0, but at least one round is needed, since the summary divides by the
            // number of rounds.
            if (!number || *number < 0 || (flag == "--rounds" && *number < 1))
                return usageError("bad value for " + flag + ": " + value);
            (flag == "--rounds" ? options.rounds : options.seed) = *number;
        } else if (flag == "--log") {
            options.logFile = value;
        } else if (flag == "--policy") {
            if (value == "idle")
                options.policy = Policy::idle;
            else if (value == "greedy")
                options.policy = Policy::greedy;
            else if (value == "guard")
                options.policy = Policy::guard;
            else
                return usageError("unknown policy: " + value);
        } else {
            return usageError("unknown option: " + flag);
        }
    }
    // Round seeds are 32 bits: a larger one would wrap silently and replay other rounds.
    constexpr std::int64_t lastSeed = std::numeric_limits<std::uint32_t>::max();
    if (options.seed > lastSeed) return usageError("--seed takes 0 to " + std::to_string(lastSeed));
    // Written as a subtraction because seed plus rounds could overflow 64 bits; the check above
    // keeps the right side from being negative. Seed 4294967295 passes with 1 round (0 > 0 is
    // false) and is turned down with 2 (1 > 0).
    if (options.rounds - 1 > lastSeed - options.seed)
        return usageError("the round seeds --seed + i would go beyond " + std::to_string(lastSeed));
    return play(options);
}

int runScenario(const std::vector<std::string>& args) {
    if (args.size() != 1) return usageError("scenario takes exactly one FILE");
    if (args[0] == "-") return runScenarioScript(std::cin, std::cout, std::cerr);
    std::ifstream file(args[0]);
    // On some systems a directory opens as a stream and fails only when it is read, so it is
    // tested separately.
    if (!file || std::filesystem::is_directory(args[0])) {
        std::cerr << "vorrald-sim: cannot read " << args[0] << "\n";
        return 2;
    }
    return runScenarioScript(file, std::cout, std::cerr);
}

// Prints one line such as "Favorite pieces: A 3, B 1", in the order of entries(), or the title
// followed by "None" when nothing was counted.
void printUsage(std::ostream& out, const char* title, const UsageCounts& usage) {
    out << title;
    if (usage.empty()) out << " None";
    for (std::size_t i = 0; i < usage.size(); ++i)
        out << (i ? ", " : " ") << usage.entries()[i].first << " " << usage.entries()[i].second;
    out << "\n";
}

int runReplay(const std::vector<std::string>& args) {
    if (args.size() != 1) return usageError("replay takes exactly one FILE");
    std::ifstream file(args[0]);
    if (!file || std::filesystem::is_directory(args[0])) {
        std::cerr << "vorrald-sim: cannot read " << args[0] << "\n";
        return 2;
    }
    StreamLogger logger(std::cerr, LogLevel::warning);
    // The world and the round are declared outside the try block because the outcome and the
    // statistics are read from them after the replay.
    HeadlessWorld world(logger);
    HeadlessRound round(world);
    try {
        const ActionLog log = readActionLog(file);
        // Rounds follow the rules of the game that played them: another version may play it otherwise.
        if (log.gameVersion != gameVersion())
            std::cerr << "vorrald-sim: " << args[0] << ": written by "
                      << (log.gameVersion.empty() ? std::string("a version that is not named")
                                                  : "version " + log.gameVersion)
                      << ", replayed by version " << gameVersion() << "\n";
        replayRound(round, log);
    } catch (const std::runtime_error& error) {  // ActionLogError, ReplayError
        std::cerr << "vorrald-sim: " << args[0] << ": " << error.what() << "\n";
        return 2;
    }
    // Reached only when the log was replayed without an error. A log that stops early is a valid
    // result too and exits with 0.
    const GameMetaState end = round.meta().state();
    std::cout << (end == GameMetaState::won    ? "You won!"
                  : end == GameMetaState::lost ? "You lost!"
                                               : "Unfinished (the log stops before the round ends)")
              << "\n";
    const Statistics& statistics = world.statistics.roundStatistics();
    // Each row pairs a label with a pointer to a Statistics member, so the table decides which
    // counters appear and in what order.
    for (const RoundReportRow& row : roundReportRows) std::cout << row.label << " " << statistics.*row.counter << "\n";
    printUsage(std::cout, "Favorite pieces:", statistics.pieceUsage);
    printUsage(std::cout, "Favorite effects:", statistics.effectUsage);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.empty()) return usageError("no command");
    // Skipping the command word is valid because words is known not to be empty here.
    const std::vector<std::string> args(words.begin() + 1, words.end());
    if (words[0] == "play") return runPlay(args);
    if (words[0] == "scenario") return runScenario(args);
    if (words[0] == "replay") return runReplay(args);
    if (words[0] == "--help" || words[0] == "help") {
        printUsage(std::cout);
        return 0;
    }
    return usageError("unknown command: " + words[0]);
}
