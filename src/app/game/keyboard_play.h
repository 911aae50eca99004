#pragma once

#include <QObject>
#include <QPoint>
#include <QtQml/qqmlregistration.h>

#include "basics/coord.h"

namespace vorrald {

struct KeyAction;

// The keys' table for QML: what a key asks (`KeyboardPlay.BeginTurn`, ...), and the cursor's rule.
class KeyboardPlay : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum class Action {
        None,
        MoveCursor,
        TapCursor,
        PickShopSlot,
        PickInventorySlot,
        Reroll,
        UpgradeShop,
        UpgradeInventory,
        BeginTurn,
        Zoom
    };
    Q_ENUM(Action)

    using QObject::QObject;
    Q_INVOKABLE vorrald::KeyAction action(int key, int modifiers, bool desktop) const;
    // The board's square as the round's board shows it (its centre and side).
    Q_INVOKABLE QPoint nearestBoardTile(QPoint tile, int centerX, int centerY, int size) const;
};

// What a key asks of the game screen. Keys are told apart by their codes, never by their text:
// Shift+1 arrives as "!" on a US layout and must not pick a shop slot. A phone plays by touch: of
// a keyboard it only takes Space, which begins the turn.
struct KeyAction {
    Q_GADGET
    QML_VALUE_TYPE(keyAction)
    Q_PROPERTY(vorrald::KeyboardPlay::Action kind MEMBER kind)
    Q_PROPERTY(int dx MEMBER dx)
    Q_PROPERTY(int dy MEMBER dy)
    Q_PROPERTY(int slot MEMBER slot)
    Q_PROPERTY(int zoom MEMBER zoom)

public:
    using Kind = KeyboardPlay::Action;
    Kind kind = Kind::None;
    // The cursor's step (MoveCursor), y downwards as on screen.
    int dx = 0;
    int dy = 0;
    // The slot picked, from 0.
    int slot = -1;
    // The board's zoom (Zoom): 1 in, -1 out.
    int zoom = 0;
};

KeyAction keyAction(int key, Qt::KeyboardModifiers modifiers, bool desktop);

// The tile of the board's square (of that centre and side) nearest to `tile`: the cursor stays on
// the board as the board grows.
Coord nearestBoardTile(Coord tile, Coord center, int size);

}  // namespace vorrald
