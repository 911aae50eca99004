#pragma once

#include <QString>

#include "game/piece_view.h"

namespace vorrald {

// What a shop's and an inventory's slot rows show alike: the slot's key, whether it is open, its
// piece, and its accessible name ("<store> slot N: " then "locked", "empty" or `what` of the piece).
template <class Row, class Stored>
Row storeSlotRow(const QString& store, int slot, int openSlots, const Stored* piece, const QString& what,
                 PieceViews& views) {
    Row row{.key = QString::number(slot), .slot = slot, .open = slot < openSlots};
    row.name = QStringLiteral("%1 slot %2: ").arg(store).arg(slot + 1);
    if (!row.open) row.name += QStringLiteral("locked");
    else if (!piece) row.name += QStringLiteral("empty");
    else row.name += what;
    if (piece) {
        row.pieceId = QString::fromStdString(piece->id());
        row.piece = views.of(*piece).piece;
    }
    return row;
}

}  // namespace vorrald
