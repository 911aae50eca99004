#include <QAccessible>
#include <QKeySequence>
#include <QRegularExpression>
#include <QTest>
#include <functional>

#include "game/round_session_access.h"
#include "model/piece.h"
#include "model/piece_lookups.h"
#include "support/round_on_screen.h"
#include "support/shown_items.h"
#include "support/test_registry.h"

using namespace vorrald;
using namespace vorrald::testing;

namespace {

void press(RoundOnScreen& round, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(round.app.window(), key, modifiers);
}

QString cursorName(RoundOnScreen& round) {
    QQuickItem* cursor = round.item("tileCursor");
    return cursor && cursor->isVisible() ? round.accessibleName(cursor) : QString();
}

QString idOf(const PiecePtr& piece) { return piece ? QString::fromStdString(piece->id()) : QString(); }

// The first shop piece the pawns pay for that stands on the board as itself: a family piece (the
// special ones may act once and leave, or raise something else).
int firstAffordableShopSlot(RoundOnScreen& round) {
    KeyedListModel& shop = *round.session->shop()->slotModel();
    for (int slot = 0; slot < shop.count(); ++slot) {
        const PiecePtr piece = RoundSessionAccess::round(*round.session).state().shop.slots[std::size_t(slot)];
        if (shop.value(slot, "affordable").toBool() && piece && piece->data->asPlayerKind()->promotion)
            return slot;
    }
    return -1;
}

// The texts of the tooltip shown now.
QStringList tooltipTexts(RoundOnScreen& round) {
    QStringList texts;
    walkShown(round.item("tooltipLayer"), [&](QQuickItem* item) {
        if (item->inherits("QQuickText")) texts << item->property("text").toString();
    });
    return texts;
}

}  // namespace

class KeyboardPlayTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QAccessible::setActive(true); }

    // A piece bought with its digit, set down with the arrows and Enter, and the turn begun with
    // Space. The round is left as the rules made it: no hand-set pawns or shop.
    void aFirstTurnIsPlayedByKeyboardAlone() {
        RoundOnScreen round;
        QVERIFY(round.open());
        const int slot = firstAffordableShopSlot(round);
        QVERIFY(slot >= 0);
        const PiecePtr bought = RoundSessionAccess::round(*round.session).state().shop.slots[std::size_t(slot)];

        press(round, Qt::Key(Qt::Key_1 + slot));
        QCOMPARE(round.session->selection()->pieceId(), idOf(bought));

        // The first arrow only shows the cursor, on the board's centre.
        QVERIFY(cursorName(round).isEmpty());
        press(round, Qt::Key_Right);
        QVERIFY2(cursorName(round).startsWith("Cursor: Tile 0, 0: King, "), qPrintable(cursorName(round)));
        // A screen reader finds it on screen, over its tile.
        QVERIFY(QAccessible::queryAccessibleInterface(round.tile(0, 0))
                    ->rect()
                    .contains(QAccessible::queryAccessibleInterface(round.item("tileCursor"))->rect().center()));
        const Coord target = RoundSessionAccess::round(*round.session).getPiecePlacementCoords().front();
        for (int step = 0; step < std::abs(target.x); ++step) press(round, target.x < 0 ? Qt::Key_Left : Qt::Key_Right);
        for (int step = 0; step < std::abs(target.y); ++step) press(round, target.y < 0 ? Qt::Key_Up : Qt::Key_Down);
        QCOMPARE(cursorName(round), QStringLiteral("Cursor: Tile %1, %2: empty").arg(target.x).arg(target.y));

        const int pawns = round.session->currency()->pawns();
        press(round, Qt::Key_Return);
        QVERIFY(round.settle());
        // A board piece stands there now (some kinds take another form on the board, so its name is
        // the board's, not the shop's). The tiles' names follow at the session's next refresh.
        const BoardPiece* onTile = RoundSessionAccess::round(*round.session).state().board.pieceAt(target);
        QVERIFY(onTile && !isKing(*onTile));
        const QString placed = QStringLiteral("Tile %1, %2: %3, ")
                                   .arg(target.x)
                                   .arg(target.y)
                                   .arg(QString::fromStdString(onTile->data->name));
        QTRY_VERIFY2(round.accessibleName(round.tile(target.x, target.y)).startsWith(placed),
                     qPrintable(round.accessibleName(round.tile(target.x, target.y))));
        QVERIFY(round.session->currency()->pawns() < pawns);
        QTRY_VERIFY2(cursorName(round).startsWith("Cursor: " + placed), qPrintable(cursorName(round)));

        press(round, Qt::Key_Space);
        QTRY_VERIFY(round.session->running());
        // The turn plays to its end; some random rounds lose the King in it already.
        QVERIFY(QTest::qWaitFor(
            [&] {
                const RoundSession::MetaState state = round.session->metaState();
                return RoundSessionAccess::round(*round.session).inFlight() == 0 && (state == RoundSession::MetaState::Idle || state == RoundSession::MetaState::Lost);
            },
            appTimeoutMs));
        QCOMPARE(round.session->turns()->turnIndex(), 1);
        if (round.session->metaState() == RoundSession::MetaState::Idle) QVERIFY(round.named(QRegularExpression("^Turn 1$")).size() == 1);
    }

    // Shift+1 is not 1, Ctrl+1 is the first inventory slot; a slot without a piece picks nothing;
    // the keys keep working after a pause and do nothing while their buttons are dimmed.
    void keysPickSlots() {
        RoundOnScreen round;
        QVERIFY(round.open());
        const GameState& state = RoundSessionAccess::round(*round.session).state();
        const int slot = firstAffordableShopSlot(round);
        QVERIFY(slot >= 0);

        press(round, Qt::Key_1, Qt::ShiftModifier);
        press(round, Qt::Key_Exclam, Qt::ShiftModifier);
        QCOMPARE(round.session->selection()->pieceId(), QString());
        press(round, Qt::Key(Qt::Key_1 + slot));
        QCOMPARE(round.session->selection()->pieceId(), idOf(state.shop.slots[std::size_t(slot)]));
        // Picked again, as clicked again, it is let go.
        press(round, Qt::Key(Qt::Key_1 + slot));
        QCOMPARE(round.session->selection()->pieceId(), QString());

        round.session->inventory()->store(0, idOf(state.shop.slots[std::size_t(slot)]));
        QVERIFY(round.settle());
        const QString stored = idOf(state.inventory.slots[0]);
        QVERIFY(!stored.isEmpty());
        press(round, Qt::Key_2, Qt::ControlModifier);
        QCOMPARE(round.session->selection()->pieceId(), QString());
        press(round, Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(round.session->selection()->pieceId(), stored);

        // Escape still pauses and resumes, and the game's keys work again afterwards.
        press(round, Qt::Key_Escape);
        QTRY_COMPARE(round.session->metaState(), RoundSession::MetaState::Paused);
        press(round, Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(round.session->selection()->pieceId(), stored);
        press(round, Qt::Key_Escape);
        QTRY_COMPARE(round.session->metaState(), RoundSession::MetaState::Idle);
        press(round, Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(round.session->selection()->pieceId(), QString());

        // The pawns went on the piece: as the dimmed buttons, the keys do nothing.
        QVERIFY(round.session->currency()->pawns() < Shop::rerollCost);
        press(round, Qt::Key_R);
        press(round, Qt::Key_U);
        press(round, Qt::Key_I);
        QVERIFY(round.settle());
        QCOMPARE(state.shop.level, 0);
        QCOMPARE(state.inventory.level, 0);

        // The cursor keeps to the board.
        for (int step = 0; step < 6; ++step) press(round, Qt::Key_Left);
        for (int step = 0; step < 6; ++step) press(round, Qt::Key_Up);
        const int edge = -(state.board.size / 2);
        QVERIFY2(cursorName(round).startsWith(QStringLiteral("Cursor: Tile %1, %1: ").arg(edge)),
                 qPrintable(cursorName(round)));
    }

    // R, U and I each spend the round's first pawns as their buttons do.
    void keysRerollAndUpgrade() {
        const struct {
            Qt::Key key;
            std::function<bool(const GameState&)> done;
        } cases[] = {
            {Qt::Key_R, [](const GameState& s) { return s.shop.level == 0 && s.inventory.level == 0; }},
            {Qt::Key_U, [](const GameState& s) { return s.shop.level == 1; }},
            {Qt::Key_I, [](const GameState& s) { return s.inventory.level == 1; }},
        };
        for (const auto& c : cases) {
            RoundOnScreen round;
            QVERIFY(round.open());
            const int pawns = round.session->currency()->pawns();
            press(round, c.key);
            QVERIFY(round.settle());
            QVERIFY2(round.session->currency()->pawns() < pawns, qPrintable(QKeySequence(c.key).toString()));
            QVERIFY2(c.done(RoundSessionAccess::round(*round.session).state()), qPrintable(QKeySequence(c.key).toString()));
        }
    }

    void theTooltipsTellTheKeys() {
        RoundOnScreen round;
        QVERIFY(round.open());
        const struct {
            const char* control;
            const char* title;
        } cases[] = {{"^Reroll, ", "Reroll (R)"},
                     {"^Upgrade shop, ", "Upgrade shop (U)"},
                     {"^Upgrade inventory, ", "Upgrade inventory (I)"}};
        for (const auto& c : cases) {
            QQuickItem* control = round.named(QRegularExpression(c.control)).value(0);
            QVERIFY2(control && round.app.waitUntilStill(control), c.control);
            round.app.hover(control);
            QTRY_VERIFY2(tooltipTexts(round).contains(c.title), qPrintable(tooltipTexts(round).join(" | ")));
            round.app.hover(QPoint(5, round.app.window()->height() / 2));
        }
    }
};

VORRALD_TEST_CASE(KeyboardPlayTest)
#include "keyboard_play_test.moc"
