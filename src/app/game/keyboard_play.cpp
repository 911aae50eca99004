#include "game/keyboard_play.h"

#include <algorithm>

#include "model/board.h"

namespace vorrald {

namespace {

QString kindName(KeyAction::Kind kind) {
    switch (kind) {
        case KeyAction::Kind::none: return {};
        case KeyAction::Kind::moveCursor: return QStringLiteral("moveCursor");
        case KeyAction::Kind::tapCursor: return QStringLiteral("tapCursor");
        case KeyAction::Kind::pickShopSlot: return QStringLiteral("pickShopSlot");
        case KeyAction::Kind::pickInventorySlot: return QStringLiteral("pickInventorySlot");
        case KeyAction::Kind::reroll: return QStringLiteral("reroll");
        case KeyAction::Kind::upgradeShop: return QStringLiteral("upgradeShop");
        case KeyAction::Kind::upgradeInventory: return QStringLiteral("upgradeInventory");
        case KeyAction::Kind::beginTurn: return QStringLiteral("beginTurn");
    }
    return {};
}

}  // namespace

KeyAction keyAction(int key, Qt::KeyboardModifiers modifiers, bool desktop) {
    using Kind = KeyAction::Kind;
    // The keypad's digits and arrows count as the main ones.
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    if (!desktop)
        return key == Qt::Key_Space && held == Qt::NoModifier ? KeyAction{.kind = Kind::beginTurn} : KeyAction{};
    if (held == Qt::ControlModifier && key >= Qt::Key_1 && key <= Qt::Key_6)
        return {.kind = Kind::pickInventorySlot, .slot = key - Qt::Key_1};
    if (held != Qt::NoModifier) return {};
    if (key >= Qt::Key_1 && key <= Qt::Key_5) return {.kind = Kind::pickShopSlot, .slot = key - Qt::Key_1};
    switch (key) {
        case Qt::Key_Left: return {.kind = Kind::moveCursor, .dx = -1};
        case Qt::Key_Right: return {.kind = Kind::moveCursor, .dx = 1};
        case Qt::Key_Up: return {.kind = Kind::moveCursor, .dy = -1};
        case Qt::Key_Down: return {.kind = Kind::moveCursor, .dy = 1};
        case Qt::Key_Return:
        case Qt::Key_Enter: return {.kind = Kind::tapCursor};
        case Qt::Key_R: return {.kind = Kind::reroll};
        case Qt::Key_U: return {.kind = Kind::upgradeShop};
        case Qt::Key_I: return {.kind = Kind::upgradeInventory};
        case Qt::Key_Space: return {.kind = Kind::beginTurn};
        default: return {};
    }
}

Coord nearestBoardTile(Coord tile, Coord center, int size) {
    // The engine's board owns the rule for its square's bounds; an empty board of the same centre
    // and side answers for the round's.
    Board square;
    square.center = center;
    square.size = size;
    const Coord min = center + square.boardMinBounds(), max = center + square.boardMaxBounds();
    return {std::clamp(tile.x, min.x, max.x), std::clamp(tile.y, min.y, max.y)};
}

QVariantMap KeyboardPlay::action(int key, int modifiers, bool desktop) const {
    const KeyAction action = keyAction(key, Qt::KeyboardModifiers(modifiers), desktop);
    return {{"kind", kindName(action.kind)}, {"dx", action.dx}, {"dy", action.dy}, {"slot", action.slot}};
}

QPoint KeyboardPlay::nearestBoardTile(QPoint tile, const QVariantMap& board) const {
    const Coord nearest = vorrald::nearestBoardTile({tile.x(), tile.y()},
                                                    {board.value("centerX").toInt(), board.value("centerY").toInt()},
                                                    board.value("size", 7).toInt());
    return {nearest.x, nearest.y};
}

}  // namespace vorrald
