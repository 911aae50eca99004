/*
 * Keeps the selected and focused pieces and answers which piece and tile the views should use.
 * Setters store and then notify listeners; getters work out their answer on each call. A running
 * turn overrides the stored choices without clearing them, so they show again once it ends.
 */
#include "game/game_focus_provider.h"

#include "round/game_meta_provider.h"
#include "round/game_provider.h"
#include "rules/game_service.h"

namespace vorrald {

void GameFocusProvider::setSelectedPiece(PiecePtr piece) {
    // A piece that is not on the board leaves the last board piece in place, and that piece still
    // supplies the coordinate. Clearing the selection drops both.
    if (!piece) selectedBoardPiece_.reset();
    else if (piece->asBoardPiece()) selectedBoardPiece_ = std::static_pointer_cast<BoardPiece>(piece);
    selectedPiece_ = std::move(piece);
    changed("setSelectedPiece");
}

void GameFocusProvider::setFocusedPiece(PiecePtr piece) {
    // The coordinate is copied here, so unlike the selection's it does not follow the piece when
    // it moves later.
    if (!piece) focusedPieceCoord_.reset();
    else if (const BoardPiece* onBoard = piece->asBoardPiece()) focusedPieceCoord_ = onBoard->coord();
    focusedPiece_ = std::move(piece);
    changed("setFocusedPiece");
}

void GameFocusProvider::setFocusedPieceCoord(std::optional<Coord> coord) {
    focusedPieceCoord_ = coord;
    changed("setFocusedPieceCoord");
}

void GameFocusProvider::changed(const char* operation) {
    notifyListeners();
    logger_.log(LogLevel::debug, operation, "GameFocusProvider");
}

bool GameFocusProvider::running() const { return meta_.state() == GameMetaState::running && !game_.planningOpen(); }

BoardPiecePtr GameFocusProvider::actingPiece() const { return game_.state().activePiece; }

PiecePtr GameFocusProvider::selectedPiece() const {
    if (running()) return actingPiece();
    // Death only hides the selection when the selected piece is that board piece; a shop piece
    // picked after it stays selected.
    const bool died = selectedPiece_ && selectedPiece_ == selectedBoardPiece_ && !selectedBoardPiece_->alive;
    return died ? nullptr : selectedPiece_;
}

PiecePtr GameFocusProvider::focusedPiece() const { return running() ? actingPiece() : focusedPiece_; }

std::optional<Coord> GameFocusProvider::selectedPieceCoord() const {
    if (!running())
        return selectedBoardPiece_ && selectedBoardPiece_->alive ? std::optional(selectedBoardPiece_->coord())
                                                                 : std::nullopt;
    if (const BoardPiecePtr acting = actingPiece()) return acting->coord();
    return std::nullopt;
}

std::optional<Coord> GameFocusProvider::focusedPieceCoord() const {
    if (!running()) return focusedPieceCoord_;
    if (const BoardPiecePtr acting = actingPiece()) return acting->coord();
    return std::nullopt;
}

PiecePtr GameFocusProvider::activePiece() const {
    // Piece and coordinate fall back separately: a shop piece selected with no living board piece
    // behind it takes its coordinate from the focus.
    PiecePtr selected = selectedPiece();
    return selected ? selected : focusedPiece();
}

std::optional<Coord> GameFocusProvider::activePieceCoord() const {
    const auto selected = selectedPieceCoord();
    return selected ? selected : focusedPieceCoord();
}

std::vector<Move> GameFocusProvider::activePieceMoves() const {
    const PiecePtr piece = activePiece();
    const auto coord = activePieceCoord();
    // Tests the acting piece itself rather than running(), so previews also stay empty while a
    // piece acts during planning.
    if (actingPiece() || !piece || !coord) return {};
    return game_service::getPieceMoves(game_.state().board, *piece->data, *coord);
}

std::vector<std::vector<Move>> GameFocusProvider::activePieceMoveChains() const {
    const PiecePtr piece = activePiece();
    const auto coord = activePieceCoord();
    if (actingPiece() || !piece || !coord) return {};
    return game_service::getPieceMoveChains(game_.state().board, *piece->data, *coord);
}

}  // namespace vorrald
