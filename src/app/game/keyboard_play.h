#pragma once

#include <QObject>
#include <QPoint>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "basics/coord.h"

namespace vorrald {

// What a key asks of the game screen. Keys are told apart by their codes, never by their text:
// Shift+1 arrives as "!" on a US layout and must not pick a shop slot. A phone plays by touch: of
// a keyboard it only takes Space, which begins the turn.
struct KeyAction {
    enum class Kind {
        none,
        moveCursor,
        tapCursor,
        pickShopSlot,
        pickInventorySlot,
        reroll,
        upgradeShop,
        upgradeInventory,
        beginTurn
    };
    Kind kind = Kind::none;
    // The cursor's step (moveCursor), y downwards as on screen.
    int dx = 0;
    int dy = 0;
    // The slot picked, from 0.
    int slot = -1;
};
KeyAction keyAction(int key, Qt::KeyboardModifiers modifiers, bool desktop);

// The tile of the board's square (of that centre and side) nearest to `tile`: the cursor stays on
// the board as the board grows.
Coord nearestBoardTile(Coord tile, Coord center, int size);

class KeyboardPlay : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    // {kind: "moveCursor" | "tapCursor" | "pickShopSlot" | "pickInventorySlot" | "reroll" |
    // "upgradeShop" | "upgradeInventory" | "beginTurn" | "", dx, dy, slot}
    Q_INVOKABLE QVariantMap action(int key, int modifiers, bool desktop) const;
    // `board` as the round session shows it (centerX, centerY, size).
    Q_INVOKABLE QPoint nearestBoardTile(QPoint tile, const QVariantMap& board) const;
};

}  // namespace vorrald
