/*
 * Starts a round by adding a newly created King to the board, then replacing the state's turn
 * schedule with the standard one.
 */
#include "rules/new_round.h"

#include "content/player_special_pieces.h"
#include "content/turn_schedule.h"

namespace vorrald {

BoardPiecePtr placeKing(Board& board) {
    auto king = BoardPiece::create(kind<PlayerKingPieceData>(), {0, 0});
    board.addPiece(king);
    return king;
}

void setUpNewRound(GameState& state) {
    placeKing(state.board);
    state.turns = standardTurnSchedule();
}

}  // namespace vorrald
