#pragma once

#include <chrono>
#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "basics/coord.h"

namespace vorrald {

// Where a piece that the player moves comes from.
struct PieceSource {
    enum class Place { shop, inventory };
    Place place = Place::shop;
    int slot = 0;
    friend bool operator==(const PieceSource&, const PieceSource&) = default;
};

// One thing the player did in a round.
struct RoundAction {
    enum class Kind {
        beginTurn,
        placePiece,
        addPieceToInventory,
        upgradeShop,
        upgradeInventory,
        rerollShop,
        moveKing,
        abandon
    };
    Kind kind = Kind::beginTurn;
    // How many of the round's events had been handled when the player acted: actions can be taken
    // while a turn plays (the inventory), so this places them among the turn's events.
    std::uint64_t atEvent = 0;
    // placePiece, moveKing: the tile.
    Coord coord;
    // addPieceToInventory: the inventory slot.
    int slot = 0;
    // placePiece, addPieceToInventory: the piece.
    PieceSource piece;
    friend bool operator==(const RoundAction&, const RoundAction&) = default;

    // An action without a tile or a piece.
    static RoundAction of(Kind kind) {
        RoundAction action;
        action.kind = kind;
        return action;
    }
    static RoundAction placing(PieceSource piece, Coord coord) {
        RoundAction action = of(Kind::placePiece);
        action.piece = piece;
        action.coord = coord;
        return action;
    }
    static RoundAction storing(PieceSource piece, int slot) {
        RoundAction action = of(Kind::addPieceToInventory);
        action.piece = piece;
        action.slot = slot;
        return action;
    }
    static RoundAction movingKing(Coord coord) {
        RoundAction action = of(Kind::moveKing);
        action.coord = coord;
        return action;
    }
};

// How a round ended, as it recorded it then (the round history lists it without playing it again).
struct RoundResult {
    bool won = false;
    std::int64_t turnsSurvived = 0;
    friend bool operator==(const RoundResult&, const RoundResult&) = default;
};

// How the end of a round kept in progress is being recorded. It is written into the kept round
// first (and never into the logs of the last rounds), so that an end that a kill cut short is
// finished at the next start, once.
struct RoundRecording {
    // When the round ended, to the second: the time its kept log is named after.
    std::chrono::system_clock::time_point endedAt{};
    // The rounds played that the profile counts once it holds this round.
    std::int64_t roundsPlayed = 0;
    // The file name its log is kept under among the last rounds; empty where none are kept.
    std::string keptAs{};
    friend bool operator==(const RoundRecording&, const RoundRecording&) = default;
};

// Everything needed to play a round again: its seed and the player's actions in order. Rounds
// are deterministic, so replaying these gives the same round, event for event.
struct ActionLog {
    std::uint32_t seed = 0;
    std::vector<RoundAction> actions;
    // The version of the game that played the round; empty in logs written before versions were named.
    std::string gameVersion{};
    // Set once the round has ended.
    std::optional<RoundResult> result{};
    // Set, after the result, in the round kept in progress while its end is recorded.
    std::optional<RoundRecording> recording{};
    friend bool operator==(const ActionLog&, const ActionLog&) = default;
};

// A log that could not be read, with the line and why.
class ActionLogError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The log as text, one line each, e.g.:
//   vorrald-round 1
//   game-version 0.1.0
//   seed 1234
//   0 place shop 2 at 3 4
//   8 store inventory 0 in 2
//   15 begin-turn
//   result lost turns-survived 4      (once the round has ended)
//   recording ended 20261216T001200Z rounds-played 5 kept-as round-20261216T001200Z-1234.txt
//                                     (the round kept in progress while its end is recorded)
void writeActionLog(std::ostream& out, const ActionLog& log);
// Throws ActionLogError naming the line for anything but what `writeActionLog` writes. The version
// line may be missing (older logs).
ActionLog readActionLog(std::istream& in);

}  // namespace vorrald
