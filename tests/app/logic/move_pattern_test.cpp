#include <QTest>

#include "content/effects.h"
#include "support/test_registry.h"
#include "widgets/game_slider.h"
#include "widgets/move_pattern.h"

using namespace vorrald;

namespace {

const EffectData* effectNamed(const std::string& name) {
    for (const EffectData* effect : EffectDataService::instance().effects)
        if (effect->name == name) return effect;
    return nullptr;
}

}  // namespace

// The catalog's board of a kind's moves, and the volume slider's pointer rule.
class MovePatternTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sizesTheBoardByTheFarthestMove() {
        const EffectData* damage = effectNamed("Damage");
        const EffectData* heal = effectNamed("Heal");
        QVERIFY(damage && heal);
        // Two chains reach (1, 0): both effects on one tile, in chain order; the farthest move is
        // 5 tiles out on a diagonal.
        const MovePattern far{{{damage, {1, 0}, 2}, {damage, {5, -5}, 2}}, {{heal, {1, 0}, 1}}};
        const MovePatternBoard board = movePatternBoard(far);
        QCOMPARE(board.radius, 5);
        QCOMPARE(int(board.tiles.size()), 2);
        QCOMPARE(board.tiles[0].offset, (Coord{5, -5}));
        QCOMPARE(board.tiles[1].offset, (Coord{1, 0}));
        QCOMPARE(int(board.tiles[1].effects.size()), 2);
        QCOMPARE(board.tiles[1].effects[0]->effect, damage);
        QCOMPARE(board.tiles[1].effects[1]->effect, heal);

        // Short patterns and none at all still get a 7 x 7 board.
        QCOMPARE(movePatternBoard(MovePattern{{{heal, {-2, 1}, 1}}}).radius, 3);
        QCOMPARE(movePatternBoard(MovePattern{}).radius, 3);
    }

    void mapsThePointerToASliderValue_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("value");
        // A slider 464 wide reaches 0 half a thumb in (x = 32 * 464 / 528) and 1 at its right edge.
        QTest::newRow("left end") << 32.0 * 464 / 528 << 0.0;
        QTest::newRow("before the left end") << 5.0 << 0.0;
        QTest::newRow("middle") << 232.0 << 0.5;
        QTest::newRow("right edge") << 464.0 << 1.0;
    }

    void mapsThePointerToASliderValue() {
        QFETCH(double, x);
        QFETCH(double, value);
        QVERIFY(qAbs(GameSliderGeometry::valueAt(x, 464) - value) < 1e-9);
    }
};

VORRALD_TEST_CASE(MovePatternTest)
#include "move_pattern_test.moc"
