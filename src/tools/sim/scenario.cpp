/*
 * Runs a text script against one round and prints refusals and JSON snapshots. Each line is split
 * into a command, a name and numbers, and handed to a Scenario, which creates the round on the
 * first command other than `seed`. Set-up commands change the state or dispatch events directly,
 * while player actions go through the controller's checks first. After each command the round is
 * settled, so the next line sees finished results. A refused action lets the script go on; an
 * exception ends it with the line number and status 2.
 */
#include "scenario.h"

#include <algorithm>
#include <iostream>
#include <istream>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "async/detached.h"
#include "content/effects.h"
#include "content/piece_data_service.h"
#include "model/applied_effect.h"
#include "model/piece_lookups.h"
#include "round/headless_round.h"

namespace vorrald::sim {

namespace {

// Applies to a single `turn` command; a script may use several of them to play more.
constexpr int turnsPerCommandLimit = 1000;
// Numbers a script may use: far beyond anything a round reaches and far below the int limits, so
// that no set-up can push the rules' arithmetic past them.
constexpr long long numberLimit = 1'000'000;
// Tiles a script may name: far beyond any board a round grows to.
constexpr int coordinateLimit = 1'000;

// A problem with the script itself: reported with its line number, and the script stops.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One script line: the command word, a name made of the words in between, and the numbers.
struct Line {
    // The raw line without its outer blanks, echoed when an action is refused.
    std::string text;
    std::string command;
    // Everything after the command, names and numbers alike; the methods below tell them apart by
    // reading from the end.
    std::vector<std::string> words;

    // The word as a whole number, or nothing when it is not written as one; a number beyond
    // `limit` either way stops the script.
    static std::optional<long long> integer(const std::string& word, long long limit) {
        // Counts the sign character, so that the digits are checked from there on. Both "" and "-"
        // have nothing left after it and are not numbers, while "+5" and "-5" are.
        const std::size_t sign = !word.empty() && (word[0] == '-' || word[0] == '+') ? 1 : 0;
        if (word.size() == sign || !std::all_of(word.begin() + static_cast<std::ptrdiff_t>(sign), word.end(),
                                                [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        const std::string tooLarge =
            "number out of range: " + word + " (at most " + std::to_string(limit) + " either way)";
        // The digit check above leaves out_of_range as the only failure of stoll. A value too long
        // for 64 bits and one merely beyond the limit therefore end in the same message.
        try {
            const long long value = std::stoll(word);
            if (value < -limit || value > limit) throw ScriptError(tooLarge);
            return value;
        } catch (const std::out_of_range&) {
            throw ScriptError(tooLarge);
        }
    }
    // Uses numberLimit, which is small enough for the cast to int to keep the value.
    static std::optional<int> integer(const std::string& word) {
        const auto value = integer(word, numberLimit);
        return value ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
    }

    // The numbers at the end of the line, in order.
    std::vector<int> trailingNumbers() const {
        // Walks back from the end while the words are whole numbers. For the words "Old", "King",
        // "3", "-4" it moves from 4 down to 2 and yields 3 and -4. A name whose last word is a
        // number would lose that word to the numbers.
        std::size_t first = words.size();
        while (first > 0 && integer(words[first - 1])) --first;
        std::vector<int> numbers;
        for (std::size_t i = first; i < words.size(); ++i) numbers.push_back(*integer(words[i]));
        return numbers;
    }
    // The words before the trailing numbers, joined by single spaces.
    std::string leadingName() const {
        // With four words of which two are trailing numbers, the count is 2 and the name is "Old
        // King". Runs of blanks in the script do not matter, since the words are joined anew.
        const std::size_t count = words.size() - trailingNumbers().size();
        std::string name;
        for (std::size_t i = 0; i < count; ++i) name += (i ? " " : "") + words[i];
        return name;
    }
    // Exactly `count` numbers and nothing else.
    std::vector<int> numbers(std::size_t count) const {
        const auto found = trailingNumbers();
        // The first test finds words that are not part of the trailing numbers, the second a wrong
        // count. For example, "buy 1 2" stops with "buy expects 3 numbers".
        if (found.size() != words.size() || found.size() != count)
            throw ScriptError(command + " expects " + std::to_string(count) + " number" + (count == 1 ? "" : "s"));
        return found;
    }
};

// A blank line gives an empty command, which the reading loop skips.
Line parse(const std::string& raw) {
    Line line;
    std::istringstream words(raw);
    words >> line.command;
    for (std::string word; words >> word;) line.words.push_back(word);
    // Stripping "\r" as well lets scripts with Windows line endings echo properly. For "  buy 0 1
    // 2\r" begin is 2 and the last kept character is at 10, so 9 characters remain.
    const auto begin = raw.find_first_not_of(" \t\r");
    if (begin != std::string::npos) line.text = raw.substr(begin, raw.find_last_not_of(" \t\r") - begin + 1);
    return line;
}

// Looks through the player's pieces first, then the enemies, then the bosses, and takes the first
// exact match. The result refers to the service's own data and is not a copy.
const PieceData& pieceKindNamed(const std::string& name) {
    const PieceDataService& service = PieceDataService::instance();
    for (const PieceData* kind : service.playerPieces())
        if (kind->name == name) return *kind;
    for (const auto* list : {&service.enemyPieces, &service.bossPieces})
        for (const PieceData* kind : *list)
            if (kind->name == name) return *kind;
    throw ScriptError("unknown kind: " + name);
}

// Keeps enemy and boss kinds out of shop and inventory slots: asPlayerKind gives null for a kind
// that is not the player's. A misspelt name already fails as an unknown kind.
const PlayerPieceData& playerKindNamed(const std::string& name) {
    const PlayerPieceData* kind = pieceKindNamed(name).asPlayerKind();
    if (!kind) throw ScriptError("not a player kind: " + name);
    return *kind;
}

const EffectData& effectNamed(const std::string& name) {
    for (const EffectData* effect : EffectDataService::instance().effects)
        if (effect->name == name) return *effect;
    throw ScriptError("unknown effect: " + name);
}

// ordered_json keeps the keys in the order written here, so the output can be compared as text.
nlohmann::ordered_json statisticsJson(const Statistics& s) {
    return {{"turnsSurvived", s.turnsSurvived}, {"piecesKilled", s.piecesKilled}, {"piecesBought", s.piecesBought},
            {"piecesLost", s.piecesLost},       {"damageDealt", s.damageDealt},   {"damageTaken", s.damageTaken},
            {"pawnsGained", s.pawnsGained},     {"pawnsSpent", s.pawnsSpent}};
}

// Drops the part up to the first dot, so "X.won" becomes "won". Without a dot, find returns npos
// and npos + 1 wraps to 0, which keeps the whole text.
std::string metaName(GameMetaState state) {
    const std::string text = toString(state);
    return text.substr(text.find('.') + 1);
}

// Holds one round and the world it runs in for the length of a script.
class Scenario {
public:
    explicit Scenario(std::ostream& out) : out_(out), logger_(std::cerr, LogLevel::warning), world_(logger_) {}

    // Handles `seed` before calling session(), because session() starts the round with the seed
    // stored at that moment. The `first` flag stays true over blank and comment lines, so these
    // may come before the seed.
    void run(const Line& line, bool first) {
        if (line.command == "seed") {
            if (!first) throw ScriptError("seed must be the first command");
            // A seed spans the generator's 32 bits, as the round seeds that `play` prints do.
            const auto seed = line.words.size() == 1
                                  ? Line::integer(line.words[0], std::numeric_limits<std::uint32_t>::max())
                                  : std::nullopt;
            if (!seed) throw ScriptError("seed expects 1 number");
            if (*seed < 0) throw ScriptError("seed must not be negative");
            seed_ = static_cast<std::uint32_t>(*seed);
            return;
        }
        HeadlessRound& round = session();
        if (!perform(line, round)) out_ << "refused " << line.text << "\n";
        // Finishes the events that the command started before the next line is read. Without it, a
        // following `show` or action could meet a half-applied state.
        round.settle();
    }

    // Creates and starts the round on first use and returns the same one afterwards. A script with
    // nothing but a seed starts no round.
    HeadlessRound& session() {
        if (!round_) {
            round_ = std::make_unique<HeadlessRound>(world_);
            round_->start(seed_);
        }
        return *round_;
    }

private:
    // Runs one command; false when the player's checks refuse the action.
    bool perform(const Line& line, HeadlessRound& round) {
        // Commands named here set up a position and bypass the player's checks, so they also work
        // after the round has ended. Names not matched here go on to act().
        GameProvider& game = round.game();
        GameState& state = game.state();
        const std::string& c = line.command;

        if (c == "put") {
            const auto n = withName(line, 2);
            const auto piece = BoardPiece::create(pieceKindNamed(line.leadingName()), tile(n[0], n[1]));
            dispatch(round, std::make_shared<BoardAddPieceEvent>(piece));
        } else if (c == "effect") {
            // The order is strength, target, then source. With "effect NAME 2 0 1" the strength is
            // 2 and the piece at (0, 1) is both target and source; two more numbers name another
            // source.
            const auto n = line.trailingNumbers();
            if (n.size() != 3 && n.size() != 5) throw ScriptError("effect expects NAME STRENGTH X Y [SX SY]");
            const EffectData& effect = effectNamed(line.leadingName());
            const PiecePtr target = pieceAt(state, tile(n[1], n[2]));
            const PiecePtr source = n.size() == 5 ? pieceAt(state, tile(n[3], n[4])) : target;
            dispatch(round, std::make_shared<AddEffectEvent>(effect, source, target, n[0]));
        } else if (c == "pawns") {
            state.pawns = line.numbers(1)[0];
        } else if (c == "shop" || c == "inventory") {
            // The slot comes before the name here, so the name is joined from the second word on
            // instead of using leadingName().
            if (line.words.size() < 2) throw ScriptError(c + " expects SLOT KIND");
            const auto slot = Line::integer(line.words[0]);
            // The range covers all slots and not only the open ones, so a script can also fill a
            // slot that is still locked.
            const int slots = c == "shop" ? Shop::slotCount : Inventory::slotCount;
            if (!slot || *slot < 0 || *slot >= slots) throw ScriptError("bad slot: " + line.words[0]);
            std::string name;
            for (std::size_t i = 1; i < line.words.size(); ++i) name += (i > 1 ? " " : "") + line.words[i];
            const PlayerPieceData& kind = playerKindNamed(name);
            if (c == "shop")
                state.shop.slots[static_cast<std::size_t>(*slot)] = ShopPiece::create(kind, *slot);
            else
                state.inventory.slots[static_cast<std::size_t>(*slot)] = InventoryPiece::create(kind, *slot);
        } else if (c == "turn-index") {
            // The index must point at an existing entry of state.turns; testing for negative
            // values first lets the size be compared as an int.
            const int index = line.numbers(1)[0];
            if (index < 0 || index >= static_cast<int>(state.turns.size())) throw ScriptError("no such turn entry");
            state.turnIndex = index;
        } else if (c == "show") {
            // Asking for zero numbers rejects anything written after the command.
            line.numbers(0);
            show(round);
        } else {
            return act(line, round);
        }
        return true;
    }

    // The player's actions, checked as the screens check them.
    bool act(const Line& line, HeadlessRound& round) {
        // Each branch reads its arguments, asks the matching `can` method and only then acts.
        // Arguments that do not parse raise a ScriptError, while a move that the rules forbid
        // returns false.
        GameProvider& game = round.game();
        GameState& state = game.state();
        const std::string& c = line.command;
        // The game-over dialog leaves no action to take.
        if (round.meta().finished()) return false;

        if (c == "buy") {
            const auto n = line.numbers(3);
            const PiecePtr piece = shopSlot(state, n[0]);
            const Coord to = tile(n[1], n[2]);
            // The piece is null for an empty slot and for a slot number out of range, so both are
            // refused and do not stop the script.
            if (!piece || !game.canPlacePiece(to, piece)) return false;
            game.placePiece(to, piece);
        } else if (c == "buy-to-inventory") {
            const auto n = line.numbers(2);
            const PiecePtr piece = shopSlot(state, n[0]);
            if (!piece || !isOpenInventorySlot(state, n[1]) || !game.canAddPieceToInventory(n[1], piece)) return false;
            game.addPieceToInventory(n[1], piece);
        } else if (c == "place") {
            const auto n = line.numbers(3);
            const PiecePtr piece = inventorySlot(state, n[0]);
            const Coord to = tile(n[1], n[2]);
            if (!piece || !game.canPlacePiece(to, piece)) return false;
            // Uses the same pair of calls as `buy`; only the slot that the piece comes from
            // differs.
            game.placePiece(to, piece);
        } else if (c == "move-inventory") {
            const auto n = line.numbers(2);
            const PiecePtr piece = inventorySlot(state, n[0]);
            if (!piece || !isOpenInventorySlot(state, n[1]) || !game.canAddPieceToInventory(n[1], piece)) return false;
            game.addPieceToInventory(n[1], piece);
        } else if (c == "move-king") {
            const auto n = line.numbers(2);
            const Coord to = tile(n[0], n[1]);
            if (!game.canMoveKing(to)) return false;
            game.moveKing(to);
        } else if (c == "reroll") {
            line.numbers(0);
            if (!game.canRerollShop()) return false;
            game.rerollShop();
        } else if (c == "upgrade-shop") {
            line.numbers(0);
            if (!game.canUpgradeShop()) return false;
            game.upgradeShop();
        } else if (c == "upgrade-inventory") {
            line.numbers(0);
            if (!game.canUpgradeInventory()) return false;
            game.upgradeInventory();
        } else if (c == "turn") {
            // A bare `turn` plays one turn. `turn 0` plays none and still counts as accepted.
            const auto n = line.words.empty() ? std::vector<int>{1} : line.numbers(1);
            if (n[0] < 0 || n[0] > turnsPerCommandLimit)
                throw ScriptError("turn takes 0 to " + std::to_string(turnsPerCommandLimit) + " turns");
            // Stops early when the round is decided, so "turn 50" may play fewer turns without
            // being refused.
            for (int i = 0; i < n[0] && !round.meta().finished(); ++i) round.playTurn();
        } else {
            // The end of the chain for both perform() and act(), so a misspelt command is reported
            // here.
            throw ScriptError("unknown command: " + c);
        }
        return true;
    }

    // Returns the numbers after making sure that a name stands before them; the caller fetches the
    // name with leadingName().
    static std::vector<int> withName(const Line& line, std::size_t count) {
        const auto n = line.trailingNumbers();
        if (n.size() != count || line.leadingName().empty())
            throw ScriptError(line.command + " expects a name and " + std::to_string(count) + " numbers");
        return n;
    }

    // Checks each axis by itself: (1000, -1000) passes, (1001, 0) stops the script.
    static Coord tile(int x, int y) {
        if (std::max(abs(x), abs(y)) > coordinateLimit)
            throw ScriptError("tile out of range: " + Coord{x, y}.toString() + " (at most " +
                              std::to_string(coordinateLimit) + " either way)");
        return {x, y};
    }

    // The board hands out a plain pointer; shared_from_this turns it into shared ownership, so an
    // event can keep the piece alive while it is being handled.
    static PiecePtr pieceAt(const GameState& state, Coord c) {
        BoardPiece* piece = state.board.pieceAt(c);
        if (!piece) throw ScriptError("no piece at " + c.toString());
        return piece->shared_from_this();
    }

    // Gives null for a number out of range as well as for an empty slot, so callers need a single
    // test. The range is checked before the cast to an unsigned index.
    static PiecePtr shopSlot(const GameState& state, int slot) {
        return slot >= 0 && slot < Shop::slotCount ? state.shop.slots[static_cast<std::size_t>(slot)] : nullptr;
    }
    // The controller's check leaves the open-slot count to the inventory bar, which shows locked
    // slots as locks and never offers them as drop targets.
    static bool isOpenInventorySlot(const GameState& state, int slot) { return slot < state.inventory.openSlots; }

    static PiecePtr inventorySlot(const GameState& state, int slot) {
        return slot >= 0 && slot < Inventory::slotCount ? state.inventory.slots[static_cast<std::size_t>(slot)]
                                                        : nullptr;
    }

    // Starts the event without waiting for it; the settle() at the end of run() carries it
    // through.
    void dispatch(HeadlessRound& round, EventPtr event) {
        startDetached(round.game().dispatchEvent(std::move(event)), logger_, "Scenario");
    }

    void show(HeadlessRound& round) {
        const GameState& state = round.game().state();
        // array() is spelled out because a default JSON value is null: an empty board must print
        // [] and not null.
        nlohmann::ordered_json pieces = nlohmann::ordered_json::array();
        for (const BoardPiecePtr& piece : state.board.pieces()) {
            nlohmann::ordered_json effects = nlohmann::ordered_json::array();
            for (const AppliedEffectPtr& effect : piece->effects)
                effects.push_back({{"name", effect->data->name}, {"strength", effect->strength}});
            pieces.push_back({{"name", piece->data->name},
                              {"side", piece->isPlayerPiece() ? "player" : "enemy"},
                              {"x", piece->coord().x},
                              {"y", piece->coord().y},
                              {"hp", piece->hp},
                              {"maxHp", piece->maxHp},
                              {"shield", piece->shield},
                              {"xp", piece->xp},
                              {"effects", effects}});
        }
        nlohmann::ordered_json queue = nlohmann::ordered_json::array();
        for (const BoardPiecePtr& piece : state.queue)
            queue.push_back({{"name", piece->data->name}, {"x", piece->coord().x}, {"y", piece->coord().y}});
        nlohmann::ordered_json shop = nlohmann::ordered_json::array();
        // Empty slots are written as null instead of being left out, so a position in the array
        // equals the slot number.
        for (const ShopPiecePtr& piece : state.shop.slots)
            shop.push_back(piece ? nlohmann::ordered_json{{"name", piece->data->name}} : nlohmann::ordered_json());
        nlohmann::ordered_json inventory = nlohmann::ordered_json::array();
        for (const InventoryPiecePtr& piece : state.inventory.slots)
            inventory.push_back(piece ? nlohmann::ordered_json{{"name", piece->data->name}, {"xp", piece->xp}}
                                      : nlohmann::ordered_json());

        const nlohmann::ordered_json shown = {
            {"meta", metaName(round.meta().state())},
            {"pawns", state.pawns},
            {"turnIndex", state.turnIndex},
            {"isPlanning", state.isPlanning},
            {"kingCanMove", state.kingCanMove},
            {"board",
             {{"center", {state.board.center.x, state.board.center.y}},
              {"size", state.board.size},
              {"pieces", pieces}}},
            {"queue", queue},
            {"shop", {{"level", state.shop.level}, {"openSlots", state.shop.openSlots}, {"slots", shop}}},
            {"inventory",
             {{"level", state.inventory.level}, {"openSlots", state.inventory.openSlots}, {"slots", inventory}}},
            {"round", statisticsJson(world_.statistics.roundStatistics())},
        };
        // dump() without an indent writes everything on one line, which gives each `show` exactly
        // one line of output.
        out_ << shown.dump() << "\n";
    }

    std::ostream& out_;
    StreamLogger logger_;
    // Declared after the logger it is built with and before round_. Members are destroyed in
    // reverse order, so the round goes first, while its world still exists.
    HeadlessWorld world_;
    std::uint32_t seed_ = 1;
    // Null until session() creates the round.
    std::unique_ptr<HeadlessRound> round_;
};

}  // namespace

// Returns 0 when the script was read to its end, even if actions were refused, and 2 at the first
// error. Output of the commands before the error has already been written.
int runScenarioScript(std::istream& script, std::ostream& out, std::ostream& err) {
    Scenario scenario(out);
    std::string raw;
    int number = 0;
    bool first = true;
    while (std::getline(script, raw)) {
        // Counts blank and comment lines too, so the number in a message matches the line in the
        // file.
        ++number;
        const Line line = parse(raw);
        // Only a '#' that begins the first word makes a comment; further along the line it is an
        // ordinary word.
        if (line.command.empty() || line.command[0] == '#') continue;
        try {
            scenario.run(line, first);
        } catch (const std::exception& e) {
            err << "error line " << number << ": " << e.what() << "\n";
            return 2;
        }
        first = false;
    }
    // A stream that failed to read (a folder, a device error) is not an empty script.
    if (script.bad()) {
        // The count covers the lines read so far, so the line that failed is the next one.
        // Reaching the end of the script does not set bad().
        err << "error line " << number + 1 << ": the script cannot be read\n";
        return 2;
    }
    return 0;
}

}  // namespace vorrald::sim
