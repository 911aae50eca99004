/*
 * Checks how the keyboard drives the game: which action a key press stands for, and which board
 * tile the cursor lands on when it is pushed past the edge. Both tests walk a local table and pass
 * a message naming the failing case, since one slot covers all the rows. No key events are sent;
 * key codes, modifiers and coordinates go straight into the functions.
 */
#include <QTest>

#include "game/keyboard_play.h"
#include "support/test_registry.h"

using namespace vorrald;

class KeyActionsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The keypad modifier makes no difference to a key, while Ctrl turns a digit from the shop to
    // the inventory. Shift is accepted with plus, which many layouts cannot type without it, but
    // not with a digit.
    void keysAreToldApartByCodeAndModifiers() {
        using Kind = KeyAction::Kind;
        struct Case {
            const char* name;
            int key;
            Qt::KeyboardModifiers modifiers;
            Kind kind;
            // The defaults are what a row means when it leaves these out. Zoom comes last, so the
            // zoom rows have to spell out the slot's -1 before it.
            int dx = 0, dy = 0, slot = -1, zoom = 0;
        };
        // Slots count from 0, so key 1 picks slot 0. The shop's keys end at 5, slot 4, and the
        // inventory's at Ctrl+6, slot 5.
        const Case cases[] = {
            {"1", Qt::Key_1, Qt::NoModifier, Kind::PickShopSlot, 0, 0, 0},
            {"5", Qt::Key_5, Qt::NoModifier, Kind::PickShopSlot, 0, 0, 4},
            {"keypad 3", Qt::Key_3, Qt::KeypadModifier, Kind::PickShopSlot, 0, 0, 2},
            {"6 has no shop slot", Qt::Key_6, Qt::NoModifier, Kind::None},
            {"Shift+1 as a US layout sends it", Qt::Key_Exclam, Qt::ShiftModifier, Kind::None},
            {"Shift+1 by code", Qt::Key_1, Qt::ShiftModifier, Kind::None},
            {"Ctrl+1", Qt::Key_1, Qt::ControlModifier, Kind::PickInventorySlot, 0, 0, 0},
            {"Ctrl+6", Qt::Key_6, Qt::ControlModifier, Kind::PickInventorySlot, 0, 0, 5},
            {"Ctrl+7 has no inventory slot", Qt::Key_7, Qt::ControlModifier, Kind::None},
            {"Ctrl+Shift+1", Qt::Key_1, Qt::ControlModifier | Qt::ShiftModifier, Kind::None},
            {"Alt+1", Qt::Key_1, Qt::AltModifier, Kind::None},
            {"Left", Qt::Key_Left, Qt::NoModifier, Kind::MoveCursor, -1, 0},
            {"Right", Qt::Key_Right, Qt::NoModifier, Kind::MoveCursor, 1, 0},
            {"Up", Qt::Key_Up, Qt::NoModifier, Kind::MoveCursor, 0, -1},
            {"keypad Down", Qt::Key_Down, Qt::KeypadModifier, Kind::MoveCursor, 0, 1},
            {"Return", Qt::Key_Return, Qt::NoModifier, Kind::TapCursor},
            {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, Kind::TapCursor},
            {"R", Qt::Key_R, Qt::NoModifier, Kind::Reroll},
            {"Ctrl+R", Qt::Key_R, Qt::ControlModifier, Kind::None},
            {"U", Qt::Key_U, Qt::NoModifier, Kind::UpgradeShop},
            {"I", Qt::Key_I, Qt::NoModifier, Kind::UpgradeInventory},
            {"Space", Qt::Key_Space, Qt::NoModifier, Kind::BeginTurn},
            {"+", Qt::Key_Plus, Qt::NoModifier, Kind::Zoom, 0, 0, -1, 1},
            {"Shift and the + key", Qt::Key_Plus, Qt::ShiftModifier, Kind::Zoom, 0, 0, -1, 1},
            {"the + key unshifted on a US layout", Qt::Key_Equal, Qt::NoModifier, Kind::Zoom, 0, 0, -1, 1},
            {"keypad +", Qt::Key_Plus, Qt::KeypadModifier, Kind::Zoom, 0, 0, -1, 1},
            {"-", Qt::Key_Minus, Qt::NoModifier, Kind::Zoom, 0, 0, -1, -1},
            {"keypad -", Qt::Key_Minus, Qt::KeypadModifier, Kind::Zoom, 0, 0, -1, -1},
            {"Ctrl+-", Qt::Key_Minus, Qt::ControlModifier, Kind::None},
            // The turn bar's and the route's keys are theirs.
            {"S", Qt::Key_S, Qt::NoModifier, Kind::None},
            {"F", Qt::Key_F, Qt::NoModifier, Kind::None},
            {"Escape", Qt::Key_Escape, Qt::NoModifier, Kind::None},
        };
        for (const Case& c : cases) {
            // The last argument is true for the desktop's full set of keys and false for a phone.
            const KeyAction action = keyAction(c.key, c.modifiers, true);
            QVERIFY2(action.kind == c.kind, c.name);
            // These are compared for every row, so an action that neither moves nor zooms must
            // leave them at 0.
            QVERIFY2(action.dx == c.dx && action.dy == c.dy && action.zoom == c.zoom, c.name);
            // The slot counts for the two picking kinds alone; what other actions hold there is
            // left open.
            if (c.kind == Kind::PickShopSlot || c.kind == Kind::PickInventorySlot)
                QVERIFY2(action.slot == c.slot, c.name);
        }
        // A phone takes Space alone.
        QVERIFY(keyAction(Qt::Key_Space, Qt::NoModifier, false).kind == Kind::BeginTurn);
        // Each of these keys does something on the desktop, as the table above shows, so None here
        // is due to the phone.
        for (int key : {int(Qt::Key_1), int(Qt::Key_Left), int(Qt::Key_Return), int(Qt::Key_R), int(Qt::Key_Plus)})
            QVERIFY(keyAction(key, Qt::NoModifier, false).kind == Kind::None);

    }

    // The cursor keeps to the board's square, odd and even sides, around a moved centre.
    void theCursorStaysOnTheBoard() {
        struct Case {
            Coord tile, center;
            int size;
            Coord expected;
        };
        // Each axis is clamped by itself. Size 7 around 0 spans -3 to 3, so (4, -9) becomes (3,
        // -3). An even side has its extra tile on the positive side: size 8 spans -3 to 4, and
        // (-9, 9) becomes (-3, 4). Around (2, 1), size 7 spans -1 to 5 and -2 to 4, so (9, -9)
        // becomes (5, -2).
        const Case cases[] = {
            {{0, 0}, {0, 0}, 7, {0, 0}},    {{4, -9}, {0, 0}, 7, {3, -3}}, {{-4, 2}, {0, 0}, 7, {-3, 2}},
            {{5, 5}, {0, 0}, 9, {4, 4}},    {{-9, 9}, {0, 0}, 8, {-3, 4}}, {{9, -9}, {2, 1}, 7, {5, -2}},
            {{-5, 3}, {-1, 0}, 5, {-3, 2}},
        };
        for (const Case& c : cases) {
            const Coord nearest = nearestBoardTile(c.tile, c.center, c.size);
            QVERIFY2(nearest == c.expected, qPrintable(QStringLiteral("(%1, %2) on %3 around (%4, %5): (%6, %7)")
                                                           .arg(c.tile.x)
                                                           .arg(c.tile.y)
                                                           .arg(c.size)
                                                           .arg(c.center.x)
                                                           .arg(c.center.y)
                                                           .arg(nearest.x)
                                                           .arg(nearest.y)));
        }
        // The member function takes the centre as two numbers and works in QPoint. Size 9 around x
        // = 1 spans -3 to 5, so 10 comes back as 5.
        const QPoint fromQml = KeyboardPlay().nearestBoardTile({10, 0}, 1, 0, 9);
        QCOMPARE(fromQml, QPoint(5, 0));
    }
};

VORRALD_TEST_CASE(KeyActionsTest)
#include "key_actions_test.moc"
