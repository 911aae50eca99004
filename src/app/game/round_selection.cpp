/*
 * Gestures write to the focus holder, not to the fields shown; sync later copies the holder's
 * selected piece into those fields and signals once if anything differed. Until setPlay has run,
 * gestures do nothing.
 */
#include "game/round_selection.h"

#include "audio/audio_service.h"
#include "game/changed_value.h"
#include "game/game_focus_provider.h"
#include "game/piece_view.h"
#include "game/round_play.h"
#include "catalog/kind_catalog.h"

namespace vorrald {

void RoundSelection::sync(const GameFocusProvider& focus, PieceViews& views) {
    const PiecePtr selected = focus.selectedPiece();
    bool changed = assignChanged(pieceId_, selected ? QString::fromStdString(selected->id()) : QString());
    // The assignment stands left of || so that it runs even when the id has changed; the other way
    // round, piece_ would keep the old view.
    changed = assignChanged(piece_, selected ? views.of(*selected).piece : PieceView()) || changed;
    // The kind's view is made only when the kind changes.
    const PieceData* kind = selected ? selected->data : nullptr;
    if (kindOf_ != kind) {
        kindOf_ = kind;
        kind_ = kind ? KindCatalog::pieceKindOf(*kind) : PieceKind();
        changed = true;
    }
    if (changed) Q_EMIT this->changed();
}

void RoundSelection::toggle(const PiecePtr& piece) {
    if (!play_) return;
    // Taps on A, A, B leave A, nothing, B picked.
    picked_ = piece && picked_ && *piece == *picked_ ? nullptr : piece;
    play_->focus().setSelectedPiece(picked_);
}

void RoundSelection::select(const QString& pieceId) {
    if (play_) toggle(play_->piece(pieceId));
}

void RoundSelection::hover(const QString& pieceId) {
    if (!play_) return;
    const PiecePtr piece = play_->piece(pieceId);
    // Two nulls count as the same, so moving over empty space sets no focus again.
    const bool same = piece ? (hovered_ && *piece == *hovered_) : !hovered_;
    if (same) return;
    hovered_ = piece;
    play_->focus().setFocusedPiece(piece);
}

void RoundSelection::playClick() {
    if (play_) play_->audio().playClick();
}

void RoundSelection::playClickAlt() {
    if (play_) play_->audio().playClickAlt();
}

}  // namespace vorrald
