#pragma once

#include <QString>
#include <QVariantMap>

#include "model/piece.h"

namespace vorrald {

// A piece instance as the piece views draw it: its graphic (color, icon, badge), {id, name,
// isPlayer, isStatic, rank (-1 for enemies), hp, maxHp, shield, xp, effects: [{effect, strength, persistent}]}. Plain
// values, so that a list model reports a change only when something shown changed.
QVariantMap pieceView(const Piece& piece);

// "Rook, 3 of 4 hit points": how a screen reader names a piece on the board.
QString pieceHealthText(const Piece& piece);

}  // namespace vorrald
