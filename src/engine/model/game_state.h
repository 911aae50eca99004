#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "kinds/move.h"
#include "kinds/turn_data.h"
#include "model/board.h"
#include "model/inventory.h"
#include "model/rng.h"
#include "model/shop.h"

namespace vorrald {

// The whole mutable state of one round, owned by its round controller.
class GameState {
public:
    // Empty, with no schedule: a new round is set up by the rules (`setUpNewRound`).
    GameState() = default;
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    // The stream whose seed identifies the round; set once.
    Rng& roundRng();
    void setRoundRng(Rng rng);
    // The stream of every random draw of the rules; set once.
    Rng& turnRng();
    void setTurnRng(Rng rng);
    bool hasRandomStreams() const { return roundRng_ && turnRng_; }

    // True between turns: pieces can be placed and the King moved.
    bool isPlanning = true;
    // True between turns until the King has been moved once.
    bool kingCanMove = true;
    Board board;
    // The moves each board piece has now, brought up to date after every change of the board.
    std::unordered_map<BoardPiecePtr, std::vector<Move>> pieceMoves;
    // The order in which pieces act: player pieces first, then enemy pieces.
    std::vector<BoardPiecePtr> queue;
    BoardPiecePtr activePiece;
    Inventory inventory;
    Shop shop;
    int pawns = 3;
    int turnIndex = 0;
    // The round's schedule; the entries are shared constants.
    std::vector<const TurnData*> turns;

    const TurnData& currentTurn() const { return *turns[static_cast<std::size_t>(turnIndex)]; }

    // Keeps a piece that has left the board alive until the round ends: applied effects and
    // handled events may still refer to it.
    void retire(BoardPiecePtr piece) { retired_.push_back(std::move(piece)); }

private:
    std::optional<Rng> roundRng_;
    std::optional<Rng> turnRng_;
    std::vector<BoardPiecePtr> retired_;
};

}  // namespace vorrald
