/*
 * Turns a round's action log into lines of text and back. The order is fixed: header, optional
 * game version, seed, one line per action, then an optional result and, only after a result, an
 * optional recording. Writing and reading share the header and the table of action words, so a
 * change to one side's layout needs the same change on the other. Reading is strict: the first
 * line that does not fit throws an ActionLogError naming its number, and no partial log is
 * returned.
 */
#include "keeping/action_log.h"

#include <algorithm>
#include <array>
#include <limits>
#include <sstream>
#include <utility>

#include "util/utc_stamp.h"

namespace vorrald {

namespace {

// Compared as a whole line when read, so even a trailing space makes the log unreadable.
constexpr const char* header = "vorrald-round 1";
// Far beyond any board, so that a hand-edited line cannot reach the coordinate arithmetic's limits.
constexpr int coordLimit = 1000;
// A version is one short word, e.g. "0.1.0".
constexpr std::size_t versionLimit = 64;
// A kept log's name is some forty characters.
constexpr std::size_t keptNameLimit = 128;

using Kind = RoundAction::Kind;
// Used in both directions: wordOf looks up the word for a kind, readActionLog the kind for a word.
// The words must therefore stay distinct, and changing one makes logs that contain the old word
// fail to load.
constexpr std::array<std::pair<Kind, const char*>, 8> kindWords{{
    {Kind::beginTurn, "begin-turn"},
    {Kind::placePiece, "place"},
    {Kind::addPieceToInventory, "store"},
    {Kind::upgradeShop, "upgrade-shop"},
    {Kind::upgradeInventory, "upgrade-inventory"},
    {Kind::rerollShop, "reroll"},
    {Kind::moveKing, "move-king"},
    {Kind::abandon, "abandon"},
}};

// A kind without an entry in kindWords gives an empty word, and the line written for it fails on
// reading, so a new kind needs its entry there.
const char* wordOf(Kind kind) {
    for (const auto& [k, word] : kindWords)
        if (k == kind) return word;
    return "";
}

const char* placeWord(PieceSource::Place place) { return place == PieceSource::Place::shop ? "shop" : "inventory"; }

// Takes one line apart from left to right. Each read uses up the words it returns, so the order of
// the calls is the grammar of the line.
class LineReader {
public:
    LineReader(const std::string& text, int number) : in_(text), number_(number) {}

    std::string word() {
        std::string w;
        if (!(in_ >> w)) fail("the line ends too early");
        return w;
    }
    void expect(const char* w) {
        if (word() != w) fail(std::string("expected '") + w + "'");
    }
    // Both bounds are included. The whole word must be a number: for "12ab" stoll stops after 2 of
    // 4 characters, so used differs from the size and the line fails. A value too large for long
    // long makes stoll throw, which ends in the same message.
    long long number(long long low, long long high) {
        const std::string w = word();
        std::size_t used = 0;
        long long value = 0;
        try {
            value = std::stoll(w, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        if (used == 0 || used != w.size() || value < low || value > high)
            fail("'" + w + "' is not a number from " + std::to_string(low) + " to " + std::to_string(high));
        return value;
    }
    // x is read in its own statement because it comes first on the line.
    Coord coord() {
        const int x = static_cast<int>(number(-coordLimit, coordLimit));
        return {x, static_cast<int>(number(-coordLimit, coordLimit))};
    }
    PieceSource piece() {
        const std::string place = word();
        if (place != "shop" && place != "inventory") fail("expected 'shop' or 'inventory'");
        return {place == "shop" ? PieceSource::Place::shop : PieceSource::Place::inventory, slot()};
    }
    int slot() { return static_cast<int>(number(0, 99)); }
    std::chrono::system_clock::time_point stamp() {
        const std::string w = word();
        const auto time = parseUtcFileStamp(w);
        // Exactly as the game stamps a time, so that the line is written back as it was read.
        if (!time || utcFileStamp(*time) != w) fail("'" + w + "' is not a UTC time such as 20261216T001200Z");
        return *time;
    }
    // A plain file name in the folder of the last rounds' logs: it can name nothing elsewhere.
    std::string fileName() {
        const std::string w = word();
        // word() never returns an empty string, so front() has a character to look at. The test
        // for a leading dot refuses "." and "..", which the permitted characters alone would let
        // through.
        const bool plain = w.size() <= keptNameLimit && w.front() != '.' && std::ranges::all_of(w, [](char c) {
                               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                                      c == '-' || c == '_' || c == '.';
                           });
        // The name is cut in the message, since it may have failed for being too long.
        if (!plain) fail("'" + w.substr(0, keptNameLimit) + "' is not a plain file name");
        return w;
    }
    // Skips blanks without using up a word, so the caller can check for an optional part and still
    // read it afterwards.
    bool atEnd() {
        in_ >> std::ws;
        return in_.eof();
    }
    // Finishes a line: a failed extraction is the good case here, as it means that no word is left
    // over.
    void end() {
        std::string extra;
        if (in_ >> extra) fail("unexpected '" + extra + "'");
    }
    [[noreturn]] void fail(const std::string& why) const {
        throw ActionLogError("line " + std::to_string(number_) + ": " + why);
    }

private:
    std::istringstream in_;
    int number_;
};

}  // namespace

void writeActionLog(std::ostream& out, const ActionLog& log) {
    out << header << '\n';
    if (!log.gameVersion.empty()) out << "game-version " << log.gameVersion << '\n';
    out << "seed " << log.seed << '\n';
    // For example, placing the piece from shop slot 2 on tile (3, 4) at event 12 gives "12 place
    // shop 2 at 3 4", and storing it in slot 5 gives "12 store shop 2 in 5".
    for (const RoundAction& action : log.actions) {
        out << action.atEvent << ' ' << wordOf(action.kind);
        switch (action.kind) {
            case Kind::placePiece:
                out << ' ' << placeWord(action.piece.place) << ' ' << action.piece.slot << " at " << action.coord.x
                    << ' ' << action.coord.y;
                break;
            case Kind::addPieceToInventory:
                out << ' ' << placeWord(action.piece.place) << ' ' << action.piece.slot << " in " << action.slot;
                break;
            case Kind::moveKing: out << ' ' << action.coord.x << ' ' << action.coord.y; break;
            default: break;
        }
        out << '\n';
    }
    if (log.result)
        out << "result " << (log.result->won ? "won" : "lost") << " turns-survived " << log.result->turnsSurvived
            << '\n';
    // A recording without a result is not written, because the reader accepts that line only after
    // a result.
    if (log.result && log.recording) {
        out << "recording ended " << utcFileStamp(log.recording->endedAt) << " rounds-played "
            << log.recording->roundsPlayed;
        if (!log.recording->keptAs.empty()) out << " kept-as " << log.recording->keptAs;
        out << '\n';
    }
}

ActionLog readActionLog(std::istream& in) {
    ActionLog log;
    std::string text;
    int number = 0;
    // Moves text to the next line that counts. Skipped lines raise number too, so errors name the
    // line as an editor shows it. A trailing carriage return is dropped, so files with Windows
    // line ends compare equal to the header.
    auto nextLine = [&] {
        while (std::getline(in, text)) {
            ++number;
            if (!text.empty() && text.back() == '\r') text.pop_back();
            if (text.find_first_not_of(" \t") != std::string::npos && text[text.find_first_not_of(" \t")] != '#')
                return true;
        }
        return false;
    };
    // Comments and blank lines may come first: the line named is the first one that counts.
    if (!nextLine() || text != header)
        throw ActionLogError("line " + std::to_string(std::max(number, 1)) + ": not a round log (expected '" +
                             std::string(header) + "')");
    if (!nextLine()) throw ActionLogError("line " + std::to_string(number + 1) + ": the seed is missing");
    // The keyword must start the line: an indented one is taken for the seed line and fails there.
    if (text.starts_with("game-version")) {
        LineReader line(text, number);
        line.expect("game-version");
        log.gameVersion = line.word();
        if (log.gameVersion.size() > versionLimit)
            line.fail("the version is longer than " + std::to_string(versionLimit) + " characters");
        line.end();
        if (!nextLine()) throw ActionLogError("line " + std::to_string(number + 1) + ": the seed is missing");
    }
    {
        LineReader line(text, number);
        line.expect("seed");
        // The upper bound is the largest 32-bit value, so the cast loses nothing.
        log.seed = static_cast<std::uint32_t>(line.number(0, std::numeric_limits<std::uint32_t>::max()));
        line.end();
    }
    std::uint64_t previous = 0;
    while (nextLine()) {
        LineReader line(text, number);
        // Tested before the result, because a recording implies one: otherwise a second recording
        // line would replace the first.
        if (log.recording) line.fail("nothing may follow the recording");
        if (log.result) {
            // Only how the end is recorded, in a round kept in progress.
            if (!text.starts_with("recording")) line.fail("nothing may follow the result");
            line.expect("recording");
            RoundRecording recording;
            line.expect("ended");
            recording.endedAt = line.stamp();
            line.expect("rounds-played");
            recording.roundsPlayed = line.number(1, std::numeric_limits<long long>::max());
            if (!line.atEnd()) {
                line.expect("kept-as");
                recording.keptAs = line.fileName();
            }
            line.end();
            log.recording = std::move(recording);
            continue;
        }
        if (text.starts_with("result")) {
            line.expect("result");
            const std::string outcome = line.word();
            if (outcome != "won" && outcome != "lost") line.fail("expected 'won' or 'lost'");
            line.expect("turns-survived");
            log.result = RoundResult{outcome == "won", line.number(0, std::numeric_limits<int>::max())};
            line.end();
            continue;
        }
        RoundAction action;
        // The limit is that of long long, through which number() reads, not that of the unsigned
        // field.
        action.atEvent = static_cast<std::uint64_t>(line.number(0, std::numeric_limits<long long>::max()));
        // Equal positions are allowed: 3, 3, 5 is accepted, while 3, 2 fails.
        if (action.atEvent < previous) line.fail("the actions are out of order");
        previous = action.atEvent;
        const std::string word = line.word();
        bool known = false;
        for (const auto& [kind, w] : kindWords)
            if (word == w) action.kind = kind, known = true;
        if (!known) line.fail("unknown action '" + word + "'");
        // Reads the operands in the order writeActionLog puts them; kinds under default have none,
        // so end() refuses anything after their word.
        switch (action.kind) {
            case Kind::placePiece:
                action.piece = line.piece();
                line.expect("at");
                action.coord = line.coord();
                break;
            case Kind::addPieceToInventory:
                action.piece = line.piece();
                line.expect("in");
                action.slot = line.slot();
                break;
            case Kind::moveKing: action.coord = line.coord(); break;
            default: break;
        }
        line.end();
        log.actions.push_back(action);
    }
    return log;
}

}  // namespace vorrald
