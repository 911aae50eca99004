#include "game/round_selection.h"

#include "game/changed_value.h"
#include "game/game_focus_provider.h"
#include "game/piece_view.h"
#include "widgets/kind_catalog.h"

namespace vorrald {

void RoundSelection::sync(const GameFocusProvider& focus, PieceViews& views) {
    const PiecePtr selected = focus.selectedPiece();
    bool changed = assignChanged(pieceId_, selected ? QString::fromStdString(selected->id()) : QString());
    changed = assignChanged(piece_, selected ? QVariant(views.of(*selected).map) : QVariant()) || changed;
    // The kind's view is made only when the kind changes.
    const PieceData* kind = selected ? selected->data : nullptr;
    if (kindOf_ != kind) {
        kindOf_ = kind;
        kind_ = kind ? QVariant(KindCatalog::pieceKindView(*kind)) : QVariant();
        changed = true;
    }
    if (changed) Q_EMIT this->changed();
}

}  // namespace vorrald
