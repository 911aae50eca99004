#include <QSignalSpy>
#include <QTest>

#include "content/effects.h"
#include "content/player_family_pieces.h"
#include "game/board_layout.h"
#include "game/carousel_markers.h"
#include "game/keyed_list_model.h"
#include "kinds/kind.h"
#include "model/piece.h"
#include "support/test_registry.h"

using namespace vorrald;

namespace {

struct ValueRow {
    QString key;
    int value = 0;
};

std::vector<ValueRow> rows(const QList<std::pair<QString, int>>& entries) {
    std::vector<ValueRow> list;
    for (const auto& [key, value] : entries) list.push_back({key, value});
    return list;
}

QStringList keysOf(const KeyedListModel& model) {
    QStringList keys;
    for (int i = 0; i < model.count(); ++i) keys.push_back(model.get(i).value("key").toString());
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
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

        model.sync(rows({{"a", 1}, {"b", 2}, {"c", 3}}));
        QCOMPARE(inserted.count() + removed.count() + moved.count() + changed.count(), 0);

        model.sync(rows({{"c", 3}, {"a", 1}, {"d", 4}, {"b", 20}}));
        QCOMPARE(keysOf(model), (QStringList{"c", "a", "d", "b"}));
        QCOMPARE(removed.count(), 0);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(moved.count(), 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).value<QModelIndex>().row(), 3);
        QCOMPARE(changed.first().at(2).value<QList<int>>(), QList<int>{Qt::UserRole + 1});

        model.sync(rows({{"d", 4}}));
        QCOMPARE(keysOf(model), QStringList{"d"});
        QCOMPARE(removed.count(), 3);
        QCOMPARE(model.data(model.index(0), Qt::UserRole + 1).toInt(), 4);
        QCOMPARE(model.indexOf("d"), 0);
        QCOMPARE(model.indexOf("a"), -1);
    }

    // A key names one row: a second row with it is left out, so later syncs leave no stale row.
    void aKeyedModelRefusesASecondRowWithAKey() {
        KeyedRows<ValueRow> model({role<&ValueRow::value>("value")});
        QTest::ignoreMessage(QtWarningMsg, "a second row with the key a is left out");
        model.sync(rows({{"a", 1}, {"b", 2}, {"a", 3}}));
        QCOMPARE(keysOf(model), (QStringList{"a", "b"}));
        QCOMPARE(model.get(0).value("value").toInt(), 1);
        model.sync(rows({{"a", 5}}));
        QCOMPARE(keysOf(model), QStringList{"a"});
        QCOMPARE(model.get(0).value("value").toInt(), 5);
    }

    void visibleTilesAreTheBoardThenStraysThenTargets() {
        Board board;
        const auto stray = BoardPiece::create(kind<PlayerRook1PieceData>(), {5, 0});
        board.addPiece(stray);
        const MoveEffect reach{&kind<InstantDamageEffectData>(), {0, 6}, 1};
        const std::vector<Move> moves{{&reach, {0, 6}, MoveTargetType::blank}, {&reach, {1, 1}, MoveTargetType::blank}};

        const std::vector<Coord> visible = visibleCoords(board, moves);
        QCOMPARE(visible.size(), 49u + 2u);
        QCOMPARE(visible.front(), (Coord{-3, -3}));
        QCOMPARE(visible[1], (Coord{-3, -2}));
        QCOMPARE(visible[49], (Coord{5, 0}));
        QCOMPARE(visible[50], (Coord{0, 6}));
        QCOMPARE(coordExtent(board.center, visible), 6);
    }

    void cornersAreRoundedWhereNoTileJoins_data() {
        QTest::addColumn<int>("neighbours");
        QTest::addColumn<int>("corners");
        QTest::newRow("alone: all four") << 0 << 15;
        QTest::newRow("surrounded: none") << 15 << 0;
        QTest::newRow("top-left tile of a square") << (right | below) << 1;
        QTest::newRow("in a row") << (left | right) << 0;
        QTest::newRow("end of a column") << int(above) << (4 | 8);
    }

    void cornersAreRoundedWhereNoTileJoins() {
        QFETCH(int, neighbours);
        QFETCH(int, corners);
        QCOMPARE(roundedCorners(neighbours), corners);
    }

    void chainsGiveEachStepOnce() {
        const MoveEffect near{&kind<InstantDamageEffectData>(), {1, 0}, 1}, far{&kind<InstantDamageEffectData>(), {2, 0}, 1};
        const Move a{&near, {1, 0}, MoveTargetType::blank}, b{&far, {2, 0}, MoveTargetType::invalid};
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
