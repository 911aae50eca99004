#include "game/keyboard_play.h"

#include <algorithm>

#include "model/board.h"

namespace vorrald {

KeyAction keyAction(int key, Qt::KeyboardModifiers modifiers, bool desktop) {
    using Kind = KeyAction::Kind;
    // The keypad's digits and arrows count as the main ones.
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    if (!desktop)
        return key == Qt::Key_Space && held == Qt::NoModifier ? KeyAction{.kind = Kind::BeginTurn} : KeyAction{};
    // + and -, wherever the layout puts them: + often takes Shift, and on a US layout its key
    // sends = unshifted.
    if (held == Qt::NoModifier || held == Qt::ShiftModifier) {
        if (key == Qt::Key_Plus || key == Qt::Key_Equal) return {.kind = Kind::Zoom, .zoom = 1};
        if (key == Qt::Key_Minus) return {.kind = Kind::Zoom, .zoom = -1};
    }
    if (held == Qt::ControlModifier && key >= Qt::Key_1 && key <= Qt::Key_6)
        return {.kind = Kind::PickInventorySlot, .slot = key - Qt::Key_1};
    if (held != Qt::NoModifier) return {};
    if (key >= Qt::Key_1 && key <= Qt::Key_5) return {.kind = Kind::PickShopSlot, .slot = key - Qt::Key_1};
    switch (key) {
        case Qt::Key_Left: return {.kind = Kind::MoveCursor, .dx = -1};
        case Qt::Key_Right: return {.kind = Kind::MoveCursor, .dx = 1};
        case Qt::Key_Up: return {.kind = Kind::MoveCursor, .dy = -1};
        case Qt::Key_Down: return {.kind = Kind::MoveCursor, .dy = 1};
        case Qt::Key_Return:
        case Qt::Key_Enter: return {.kind = Kind::TapCursor};
        case Qt::Key_R: return {.kind = Kind::Reroll};
        case Qt::Key_U: return {.kind = Kind::UpgradeShop};
        case Qt::Key_I: return {.kind = Kind::UpgradeInventory};
        case Qt::Key_Space: return {.kind = Kind::BeginTurn};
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

KeyAction KeyboardPlay::action(int key, int modifiers, bool desktop) const {
    return keyAction(key, Qt::KeyboardModifiers(modifiers), desktop);
}

QPoint KeyboardPlay::nearestBoardTile(QPoint tile, int centerX, int centerY, int size) const {
    const Coord nearest = vorrald::nearestBoardTile({tile.x(), tile.y()}, {centerX, centerY}, size);
    return {nearest.x, nearest.y};
}

}  // namespace vorrald
