#pragma once

#include <vector>

#include "basics/piece_fwd.h"
#include "events/event.h"

namespace vorrald {

// The player starts a turn.
class BeginTurnEvent final : public EventOf<BeginTurnEvent> {};

// The body of a turn: every piece in the queue acts.
class TurnEvent final : public EventOf<TurnEvent> {};

// Lets the first piece of the queue that has not acted yet act.
class ExecuteNextPieceTurnEvent final : public EventOf<ExecuteNextPieceTurnEvent> {};

// One piece executes its moves.
class ExecutePieceTurnEvent final : public EventOf<ExecutePieceTurnEvent> {
public:
    explicit ExecutePieceTurnEvent(BoardPiecePtr piece) : piece(std::move(piece)) {}
    std::string toString() const override;
    const BoardPiecePtr piece;
};

// The turn is over.
class EndTurnEvent final : public EventOf<EndTurnEvent> {};

// The enemy pieces of a wave, each already at its border coordinate.
class SpawnEnemyWaveEvent final : public EventOf<SpawnEnemyWaveEvent> {
public:
    explicit SpawnEnemyWaveEvent(std::vector<BoardPiecePtr> pieces) : pieces(std::move(pieces)) {}
    const std::vector<BoardPiecePtr> pieces;
};

class GameWinEvent final : public EventOf<GameWinEvent> {};
class GameLoseEvent final : public EventOf<GameLoseEvent> {};

// Nothing happens; a resolver returns it to cancel an event.
class VoidEvent final : public EventOf<VoidEvent> {};

}  // namespace vorrald
