#include <QColor>
#include <QTest>

#include "support/test_registry.h"
#include "widgets/kind_catalog.h"

using namespace vorrald;

namespace {

QStringList namesOf(const QVariantList& views) {
    QStringList names;
    for (const QVariant& view : views) names << view.toMap().value("name").toString();
    return names;
}

}  // namespace

class PieceKindTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void describesEveryKindOfBothSides_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("isPlayer");
        QTest::addColumn<int>("rank");
        QTest::addColumn<int>("cost");
        QTest::addColumn<int>("bounty");
        // Empty when the kind promotes to nothing.
        QTest::addColumn<QString>("promotion");
        QTest::addColumn<QStringList>("moveEffects");

        // The King's moves repeat each effect on all eight neighbours: each is listed once.
        QTest::newRow("the King: top rank, never sold") << "King" << true << 3 << 0 << -1 << ""
                                                        << QStringList{"Damage", "Movement", "Spawn"};
        QTest::newRow("a family's first rank") << "Rook" << true << 0 << 3 << -1 << "Castle" << QStringList{"Protected"};
        QTest::newRow("a family's last rank") << "Stronghold" << true << 2 << 0 << -1 << "" << QStringList{"Protected"};
        QTest::newRow("an enemy") << "Frog" << false << -1 << -1 << 2 << "" << QStringList{"Movement", "Damage"};
        QTest::newRow("the boss") << "False King" << false << -1 << -1 << 2 << "" << QStringList{"Damage", "Movement"};
    }

    void describesEveryKindOfBothSides() {
        QFETCH(QString, name);
        QFETCH(bool, isPlayer);
        QFETCH(int, rank);
        QFETCH(int, cost);
        QFETCH(int, bounty);
        QFETCH(QString, promotion);
        QFETCH(QStringList, moveEffects);

        const QVariantMap kind = KindCatalog().pieceKind(name);
        QCOMPARE(kind.value("name").toString(), name);
        QCOMPARE(kind.value("isPlayer").toBool(), isPlayer);
        QCOMPARE(kind.value("rank").toInt(), rank);
        QCOMPARE(kind.value("cost").toInt(), cost);
        QCOMPARE(kind.value("bounty").toInt(), bounty);
        QCOMPARE(kind.value("promotion").toMap().value("name").toString(), promotion);
        QCOMPARE(kind.value("promotion").isNull(), promotion.isEmpty());
        QCOMPARE(namesOf(kind.value("moveEffects").toList()), moveEffects);
        QCOMPARE(kind.value("color").value<QColor>(), QColor(isPlayer ? 0xFF2A2A2A : 0xFFFF4F4F));
    }

    void onlyTheBossWearsABadge() {
        KindCatalog catalog;
        const QVariantMap boss = catalog.pieceKind("False King").value("badge").toMap();
        QCOMPARE(boss.value("size").toInt(), 10);
        QCOMPARE(boss.value("top").toInt(), 6);
        QVERIFY(!boss.value("icon").toMap().value("text").toString().isEmpty());
        QVERIFY(!catalog.pieceKind("Frog").contains("badge"));
        QVERIFY(!catalog.pieceKind("King").contains("badge"));
    }

    void unknownKindIsEmpty() { QVERIFY(KindCatalog().pieceKind("Nobody").isEmpty()); }

    void hitPointPips_data() {
        QTest::addColumn<int>("hp");
        QTest::addColumn<int>("maxHp");
        QTest::addColumn<int>("shield");
        QTest::addColumn<QString>("pips");

        QTest::newRow("hurt, with a shield") << 3 << 5 << 2 << "normal normal normal empty empty shield shield";
        QTest::newRow("unhurt") << 2 << 2 << 0 << "normal normal";
        QTest::newRow("dead") << 0 << 2 << 0 << "empty empty";
        QTest::newRow("shield alone beyond the maximum") << 1 << 1 << 1 << "normal shield";
    }

    void hitPointPips() {
        QFETCH(int, hp);
        QFETCH(int, maxHp);
        QFETCH(int, shield);
        QFETCH(QString, pips);
        QCOMPARE(KindCatalog::hpPipsOf(hp, maxHp, shield).join(' '), pips);
    }

    void ranksHaveALetterAndAColour() {
        QCOMPARE(KindCatalog::rankView(0).value("letter").toString(), "C");
        QCOMPARE(KindCatalog::rankView(3).value("letter").toString(), "S");
        QCOMPARE(KindCatalog::rankView(3).value("color").value<QColor>(), QColor(0xFFF85E4A));
        QVERIFY(KindCatalog::rankView(-1).isEmpty());
    }
};

VORRALD_TEST_CASE(PieceKindTest)
#include "piece_kind_test.moc"
