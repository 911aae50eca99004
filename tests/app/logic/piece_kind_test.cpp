/*
 * Checks what the kind catalog tells about pieces, effects, icons, hit points and ranks. Kinds are
 * looked up by name, and an unknown name gives a value whose valid flag is false, so a caller has
 * to look at the flag before using the rest. Pips, icons and rank views come from static functions
 * that need no catalog. The expected names and numbers mirror the game's content and change with
 * it.
 */
#include <QColor>
#include <QTest>

#include "support/test_registry.h"
#include "catalog/kind_catalog.h"

using namespace vorrald;

namespace {

// Order and repeats are kept, so comparing the names also checks how the effects are sorted and
// that none is listed twice.
QStringList namesOf(const QList<EffectKind>& effects) {
    QStringList names;
    for (const EffectKind& effect : effects) names << effect.name;
    return names;
}

}  // namespace

class PieceKindTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A -1 marks what a side doesn't have: player kinds have no bounty, enemies neither rank nor
    // cost. Ranks count from 0.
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
        // The Frog lists Movement first and the boss Damage, so a single fixed order of effects
        // would fail one of the two rows.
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

        // The catalog is a temporary and is gone after this line, so promotionKind() below has to
        // work without it.
        const PieceKind kind = KindCatalog().pieceKind(name);
        QVERIFY(kind.valid);
        QCOMPARE(kind.name, name);
        QCOMPARE(kind.isPlayer, isPlayer);
        QCOMPARE(kind.rank, rank);
        QCOMPARE(kind.cost, cost);
        QCOMPARE(kind.bounty, bounty);
        // A kind without a promotion answers with an invalid kind whose name is empty, so the call
        // can be chained for a last rank and for enemies too.
        QCOMPARE(kind.promotionKind().name, promotion);
        QCOMPARE(kind.promotionKind().valid, !promotion.isEmpty());
        QCOMPARE(namesOf(kind.moveEffects), moveEffects);
        // QColor ignores the alpha byte of such a number; player pieces are dark grey and enemies
        // red.
        QCOMPARE(kind.color, QColor(isPlayer ? 0xFF2A2A2A : 0xFFFF4F4F));
        // Shown as a fresh piece of its kind.
        QCOMPARE(kind.hp, kind.maxHp);
        QCOMPARE(kind.shield, 0);
    }

    void onlyTheBossWearsABadge() {
        KindCatalog catalog;
        const KindBadge boss = catalog.pieceKind("False King").badge;
        QVERIFY(boss.valid);
        QCOMPARE(boss.size, 10);
        QCOMPARE(boss.top, 6);
        QVERIFY(!boss.icon.text.isEmpty());
        // One ordinary enemy and one player piece show that the badge belongs neither to a whole
        // side nor to the top rank.
        QVERIFY(!catalog.pieceKind("Frog").badge.valid);
        QVERIFY(!catalog.pieceKind("King").badge.valid);
    }

    void unknownNamesAreInvalid() {
        KindCatalog catalog;
        QVERIFY(!catalog.pieceKind("Nobody").valid);
        QVERIFY(!catalog.piece("Frog").valid);  // an enemy is no player's piece
        QVERIFY(!catalog.effect("Nothing").valid);
    }

    // The QML sets name the engine's, one for one: a shifted enum would draw icons in the wrong font.
    void iconsKeepTheirSet() {
        // This compares the glyph's text along with its set; the next check looks at the set
        // alone.
        QCOMPARE(KindCatalog::iconOf(Glyph{IconSet::brands, 0xf09b}),
                 (KindIcon{QString::fromUcs4(U"\uf09b", 1), KindCatalog::IconSet::Brands}));
        QCOMPARE(KindCatalog::iconOf(Glyph{IconSet::rolePlaying, 0xe900}).set, KindCatalog::IconSet::RolePlaying);
    }

    void hitPointPips_data() {
        QTest::addColumn<int>("hp");
        QTest::addColumn<int>("maxHp");
        QTest::addColumn<int>("shield");
        QTest::addColumn<QString>("pips");

        // N a point left, E a point lost, S a shield point.
        QTest::newRow("hurt, with a shield") << 3 << 5 << 2 << "NNNEESS";
        QTest::newRow("unhurt") << 2 << 2 << 0 << "NN";
        QTest::newRow("dead") << 0 << 2 << 0 << "EE";
        QTest::newRow("shield alone beyond the maximum") << 1 << 1 << 1 << "NS";
    }

    void hitPointPips() {
        QFETCH(int, hp);
        QFETCH(int, maxHp);
        QFETCH(int, shield);
        QFETCH(QString, pips);
        QString shown;
        // pipOf is not told the shield, so the caller must stop at maxHp + shield; an index from
        // maxHp on counts as a shield point.
        for (int i = 0; i < maxHp + shield; ++i) {
            const KindCatalog::Pip pip = KindCatalog::pipOf(i, hp, maxHp);
            shown += pip == KindCatalog::Pip::NormalPip ? 'N' : pip == KindCatalog::Pip::EmptyPip ? 'E' : 'S';
        }
        QCOMPARE(shown, pips);
    }

    // Ranks run from 0 to 3. Beyond either end the letter is empty, which also covers the -1 that
    // enemies carry as their rank.
    void ranksHaveALetterAndAColour() {
        QCOMPARE(KindCatalog::rankView(0).letter, "C");
        QCOMPARE(KindCatalog::rankView(3).letter, "S");
        QCOMPARE(KindCatalog::rankView(3).color, QColor(0xFFF85E4A));
        QVERIFY(KindCatalog::rankView(-1).letter.isEmpty());
        QVERIFY(KindCatalog::rankView(4).letter.isEmpty());
    }
};

VORRALD_TEST_CASE(PieceKindTest)
#include "piece_kind_test.moc"
