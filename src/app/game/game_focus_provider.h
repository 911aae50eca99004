#pragma once

#include <optional>
#include <vector>

#include "kinds/move.h"
#include "basics/coord.h"
#include "model/piece.h"
#include "util/base_provider.h"
#include "util/logger.h"

namespace vorrald {

class GameMetaProvider;
class GameProvider;

// Which piece every view of the game screen looks at: the one the player selected, the one under
// the pointer (or the tile a dragged piece is held over), and the moves to preview. While a turn
// runs, selection and focus follow the acting piece instead. The selection's coordinate is the
// tile of the board piece last selected, wherever it has gone since, so that a shop piece picked
// after it previews its moves from there; a selected board piece that dies is no longer selected.
class GameFocusProvider final : public BaseProvider {
public:
    GameFocusProvider(Logger& logger, const GameMetaProvider& meta, const GameProvider& game)
        : logger_(logger), meta_(meta), game_(game) {}

    void setSelectedPiece(PiecePtr piece);
    void setFocusedPiece(PiecePtr piece);
    void setFocusedPieceCoord(std::optional<Coord> coord);

    PiecePtr selectedPiece() const;
    PiecePtr focusedPiece() const;
    std::optional<Coord> selectedPieceCoord() const;
    std::optional<Coord> focusedPieceCoord() const;
    // The selection if any, else the focus.
    PiecePtr activePiece() const;
    std::optional<Coord> activePieceCoord() const;
    // What the active piece would reach from the active coordinate; nothing while a piece acts.
    std::vector<Move> activePieceMoves() const;
    std::vector<std::vector<Move>> activePieceMoveChains() const;

private:
    // A turn is under way (not a planning action's own events).
    bool running() const;
    BoardPiecePtr actingPiece() const;
    void changed(const char* operation);

    Logger& logger_;
    const GameMetaProvider& meta_;
    const GameProvider& game_;
    PiecePtr selectedPiece_;
    BoardPiecePtr selectedBoardPiece_;
    PiecePtr focusedPiece_;
    std::optional<Coord> focusedPieceCoord_;
};

}  // namespace vorrald
