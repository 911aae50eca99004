/*
 * Checks the list model and the calculations that lay out the game's screen, using plain values
 * and no view. The model tests sync lists of rows and compare the remaining keys, the values and
 * the signals sent. The others pass boards, moves or numbers to free functions and compare the
 * results. A slot ending in _data runs first and fills the table whose columns its partner fetches
 * by name, so names and types must agree in both.
 */
#include <QSignalSpy>
#include <QTest>

#include "content/effects.h"
#include "content/player_family_pieces.h"
#include "game/board_layout.h"
#include "game/carousel_markers.h"
#include "game/keyed_list_model.h"
#include "game/queue_rows.h"
#include "kinds/kind.h"
#include "model/piece.h"
#include "support/test_registry.h"

using namespace vorrald;

namespace {

struct ValueRow {
    QString key;
    int value = 0;
};

// Keeps the order and any repeated key, which the duplicate test depends on.
std::vector<ValueRow> rows(const QList<std::pair<QString, int>>& entries) {
    std::vector<ValueRow> list;
    for (const auto& [key, value] : entries) list.push_back({key, value});
    return list;
}

// The tests declare a "value" role and no other, so the "key" role read here is supplied by the
// model itself.
QStringList keysOf(const KeyedListModel& model) {
    QStringList keys;
    for (int i = 0; i < model.count(); ++i) keys.push_back(model.value(i, "key").toString());
    return keys;
}

}  // namespace

class GameLayoutTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Rows keep their identity: a kept key is moved or updated, never removed and inserted again.
    void aKeyedModelTouchesOnlyWhatChanged() {
        KeyedRows<ValueRow> model({role<&ValueRow::value>("value")});
        model.sync(rows({{"a", 1}, {"b", 2}, {"c", 3}}));
        // The spies are created after the first sync, so its three rows are not counted. Their
        // counts add up over the syncs that follow.
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

        model.sync(rows({{"a", 1}, {"b", 2}, {"c", 3}}));
        QCOMPARE(inserted.count() + removed.count() + moved.count() + changed.count(), 0);

        // From a, b, c the least work is to move c to the front, insert d before b and update b
        // from 2 to 20: one move, one insertion and one change.
        model.sync(rows({{"c", 3}, {"a", 1}, {"d", 4}, {"b", 20}}));
        QCOMPARE(keysOf(model), (QStringList{"c", "a", "d", "b"}));
        QCOMPARE(removed.count(), 0);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(moved.count(), 1);
        QCOMPARE(changed.count(), 1);
        // The arguments of dataChanged are the first index, the last index and the roles. The
        // change to b must be reported at its new row 3 and name just the value role, which is
        // numbered Qt::UserRole + 1.
        QCOMPARE(changed.first().at(0).value<QModelIndex>().row(), 3);
        QCOMPARE(changed.first().at(2).value<QList<int>>(), QList<int>{Qt::UserRole + 1});

        model.sync(rows({{"d", 4}}));
        QCOMPARE(keysOf(model), QStringList{"d"});
        // c, a and b go while d stays. c and a are neighbours, yet three signals are expected, one
        // for each row.
        QCOMPARE(removed.count(), 3);
        QCOMPARE(model.data(model.index(0), Qt::UserRole + 1).toInt(), 4);
        QCOMPARE(model.indexOf("d"), 0);
        QCOMPARE(model.indexOf("a"), -1);
    }

    // A key names one row: a second row with it is left out, so later syncs leave no stale row.
    void aKeyedModelRefusesASecondRowWithAKey() {
        KeyedRows<ValueRow> model({role<&ValueRow::value>("value")});
        // This has to come before the sync that warns. The test also fails if the message never
        // arrives, so its wording is part of the check.
        QTest::ignoreMessage(QtWarningMsg, "a second row with the key a is left out");
        model.sync(rows({{"a", 1}, {"b", 2}, {"a", 3}}));
        QCOMPARE(keysOf(model), (QStringList{"a", "b"}));
        // The first row with the key wins: a stays 1 and the later 3 is dropped.
        QCOMPARE(model.value(0, "value").toInt(), 1);
        model.sync(rows({{"a", 5}}));
        QCOMPARE(keysOf(model), QStringList{"a"});
        QCOMPARE(model.value(0, "value").toInt(), 5);
        // Reading past the rows or an unknown role gives nothing rather than another row's value.
        QVERIFY(!model.value(1, "value").isValid());
        QVERIFY(!model.value(0, "price").isValid());
    }

    // The board's 7 x 7 tiles run from -3 to 3 on both axes, which makes 49. The stray at (5, 0)
    // and the target at (0, 6) lie outside and add one each, while the target at (1, 1) is on the
    // board already and adds nothing.
    void visibleTilesAreTheBoardThenStraysThenTargets() {
        Board board;
        const auto stray = BoardPiece::create(kind<PlayerRook1PieceData>(), {5, 0});
        board.addPiece(stray);
        const MoveEffect reach{&kind<InstantDamageEffectData>(), {0, 6}, 1};
        const std::vector<Move> moves{{&reach, {0, 6}, MoveTargetType::blank}, {&reach, {1, 1}, MoveTargetType::blank}};

        const std::vector<Coord> visible = visibleCoords(board, moves);
        QCOMPARE(visible.size(), 49u + 2u);
        QCOMPARE(visible.front(), (Coord{-3, -3}));
        // The y coordinate runs fastest, so the second tile is one step along y from the first.
        QCOMPARE(visible[1], (Coord{-3, -2}));
        QCOMPARE(visible[49], (Coord{5, 0}));
        QCOMPARE(visible[50], (Coord{0, 6}));
        // The extent is the largest distance from the centre along one axis: 5 for the stray, 6
        // for the target.
        QCOMPARE(coordExtent(board.center, visible), 6);
    }

    // Both columns are bit masks. A corner is rounded when neither of the two sides that meet
    // there has a neighbour. With tiles to the right and below, only the top-left corner is free,
    // which is bit 1; with a tile above, the two bottom corners are, bits 4 and 8.
    void cornersAreRoundedWhereNoTileJoins_data() {
        QTest::addColumn<int>("neighbours");
        QTest::addColumn<int>("corners");
        QTest::newRow("alone: all four") << 0 << 15;
        QTest::newRow("surrounded: none") << 15 << 0;
        QTest::newRow("top-left tile of a square") << (right | below) << 1;
        QTest::newRow("in a row") << (left | right) << 0;
        // The cast is needed because the column holds int and a lone enumerator keeps its own
        // type; the combined masks above are int already.
        QTest::newRow("end of a column") << int(above) << (4 | 8);
    }

    void cornersAreRoundedWhereNoTileJoins() {
        QFETCH(int, neighbours);
        QFETCH(int, corners);
        QCOMPARE(roundedCorners(neighbours), corners);
    }

    // The queue wraps like text while its rows stay within the cap, then its rows grow longer than
    // the bar (which scrolls) rather than adding rows.
    void theQueueKeepsToItsRows_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("fitting");
        QTest::addColumn<int>("maxRows");
        QTest::addColumn<int>("columns");
        // The expected number is the larger of what fits and count divided by maxRows, and at
        // least 1. So 60 pieces in two rows need 30 columns although 20 fit, and an empty queue
        // still has one column.
        QTest::newRow("one short row") << 5 << 20 << 2 << 20;
        QTest::newRow("two rows that fit") << 40 << 20 << 2 << 20;
        QTest::newRow("desktop, 60 pieces: two longer rows") << 60 << 20 << 2 << 30;
        QTest::newRow("phone, 60 pieces: one row") << 60 << 11 << 1 << 60;
        QTest::newRow("no room at all") << 3 << 0 << 1 << 3;
        QTest::newRow("empty") << 0 << 0 << 2 << 1;
    }

    void theQueueKeepsToItsRows() {
        QFETCH(int, count);
        QFETCH(int, fitting);
        QFETCH(int, maxRows);
        QFETCH(int, columns);
        QCOMPARE(queueColumns(count, fitting, maxRows), columns);
    }

    // The acting piece comes into view with the least scroll, and the view never leaves its content.
    void theQueueScrollsToShowTheActingPiece_data() {
        QTest::addColumn<double>("itemX");
        QTest::addColumn<double>("contentX");
        QTest::addColumn<double>("scrolled");
        // A view 300 wide over 1000 of content; items 50 wide.
        QTest::newRow("already in view") << 100.0 << 50.0 << 50.0;
        // The item ends at 550, so a view 300 wide has to start at 250 to show it whole.
        QTest::newRow("beyond the right edge") << 500.0 << 0.0 << 250.0;
        // Here the item's left edge becomes the view's left edge.
        QTest::newRow("before the left edge") << 100.0 << 400.0 << 100.0;
        // The item ends with the content, at 1000, so 1000 - 300 = 700 is also the farthest scroll
        // allowed.
        QTest::newRow("the last item") << 950.0 << 0.0 << 700.0;
    }

    void theQueueScrollsToShowTheActingPiece() {
        QFETCH(double, itemX);
        QFETCH(double, contentX);
        QFETCH(double, scrolled);
        QCOMPARE(scrollToShow(itemX, 50, contentX, 300, 1000), scrolled);
        QCOMPARE(scrollToShow(itemX, 50, contentX, 300, 200), 0.0);  // content narrower than the view
    }

    void chainsGiveEachStepOnce() {
        const MoveEffect near{&kind<InstantDamageEffectData>(), {1, 0}, 1}, far{&kind<InstantDamageEffectData>(), {2, 0}, 1};
        const Move a{&near, {1, 0}, MoveTargetType::blank}, b{&far, {2, 0}, MoveTargetType::invalid};
        // A step joins two moves that follow each other in a chain. The repeated chain adds no
        // second step, and the chain of a alone has none to give. The step is kept although its
        // target is of type invalid.
        const std::vector<ChainStep> steps = visibleChainedMoves({{a, b}, {a, b}, {a}});
        QCOMPARE(steps.size(), 1u);
        QCOMPARE(steps[0].from, (Coord{1, 0}));
        QCOMPARE(steps[0].move.coord, (Coord{2, 0}));
    }

    void carouselMarkersFollowThePage_data() {
        QTest::addColumn<double>("page");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("weight");
        QTest::addColumn<QColor>("color");
        // The weight falls from 2000 on the page to 1000 a whole page away and stays there.
        // Half-way it is 1500, and the grey is the middle of 0x2A and 0x77: (42 + 119) / 2 = 80.5,
        // rounded to 81, or 0x51.
        QTest::newRow("on its page") << 0.0 << 0 << 2000 << QColor("#2A2A2A");
        QTest::newRow("a page away") << 1.0 << 0 << 1000 << QColor("#777777");
        QTest::newRow("half-way") << 0.5 << 1 << 1500 << QColor(0x51, 0x51, 0x51);
        QTest::newRow("two pages away") << 2.0 << 0 << 1000 << QColor("#777777");
    }

    void carouselMarkersFollowThePage() {
        QFETCH(double, page);
        QFETCH(int, index);
        QFETCH(int, weight);
        QFETCH(QColor, color);
        const CarouselMarker marker = carouselMarker(page, index);
        QCOMPARE(marker.weight, weight);
        QCOMPARE(marker.color, color);
    }
};

VORRALD_TEST_CASE(GameLayoutTest)
#include "game_layout_test.moc"
