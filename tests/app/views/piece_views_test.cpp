/*
 * Checks how the piece detail and the piece tile draw a kind or a piece in a running app. Each
 * test starts its own AppInstance, waits for the main menu, lays a small QML snippet over it and
 * then reads items back by object name, property and accessible name. A piece reaches a view as a
 * PieceView in a QVariant, set on the overlay's "piece" property once the overlay exists; without
 * one, the detail shows the bare kind.
 */
#include <QAccessible>
#include <QColor>
#include <QTest>

#include "content/effects.h"
#include "content/enemy_pieces.h"
#include "content/player_family_pieces.h"
#include "game/piece_view.h"
#include "kinds/kind.h"
#include "model/applied_effect.h"
#include "model/piece.h"
#include "support/app_instance.h"
#include "support/shown_items.h"
#include "support/test_registry.h"

using namespace vorrald;
using namespace vorrald::testing;

namespace {

// A damaged Rook with a shield, experience and two effects, one lasting and one instant, as the
// game screen hands pieces to the views.
QVariant damagedRook() {
    const BoardPiecePtr rook = BoardPiece::create(kind<PlayerRook1PieceData>(), {0, 0});
    // The numbers are what the tests count: 3 of 5 hit points make three normal and two empty
    // pips, the shield two more, and experience 2 becomes the "++" after the tile's rank letter.
    rook->hp = 3;
    rook->maxHp = 5;
    rook->shield = 2;
    rook->xp = 2;
    // The last argument is the strength, so this one reads "3 Poison" on a chip. The instant
    // effect below must not turn up on the views; the tests compare the whole chip list to catch
    // it.
    rook->effects.push_back(AppliedEffect::create(kind<PoisonEffectData>(), nullptr, rook, 3));
    rook->effects.push_back(AppliedEffect::create(kind<InstantDamageEffectData>(), nullptr, rook, 1));
    return QVariant::fromValue(PieceView(*rook));
}

// An enemy to set against damagedRook(): its tile shows no rank even when asked to.
QVariant frog() { return QVariant::fromValue(PieceView(*BoardPiece::create(kind<EnemyFrogPieceData>(), {0, 0}))); }

// The kind is looked up by name in the QML catalog, so the argument must be a catalog name such as
// "Rook". No piece is set here, which leaves a test free to add one.
QByteArray detailQml(const QString& kind) {
    return QStringLiteral(R"(
import QtQuick
import Vorrald
PieceDetail {
    width: 520
    kind: KindCatalog.pieceKind("%1")
    showDescription: true
}
)")
        .arg(kind)
        .toUtf8();
}

QByteArray widgetQml(bool showRank) {
    return QStringLiteral(R"(
import QtQuick
import Vorrald
PieceWidget {
    width: 72
    height: 72
    showRank: %1
    showEffects: true
}
)")
        .arg(showRank ? QStringLiteral("true") : QStringLiteral("false"))
        .toUtf8();
}

bool isShown(QQuickItem* scope, const QString& objectName) { return !shownItems(scope, objectName).isEmpty(); }

// The chips under `scope` as "strength name" for each, in tree order.
QStringList chipsIn(QQuickItem* scope) {
    QList<QQuickItem*> all;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        // A chip is known by having both properties, not by an object name. isVisible() is false
        // under a hidden parent too, so the chips of a hidden section drop out.
        if (item->property("effect").isValid() && item->property("showName").isValid() && item->isVisible()) all << item;
        for (QQuickItem* child : item->childItems()) walk(child);
    };
    walk(scope);
    QStringList chips;
    for (QQuickItem* chip : all) {
        const QString name = chip->property("effect").value<EffectKind>().name;
        // A chip that hides its strength gives "Poison" where one that shows it gives "3 Poison";
        // detailOfAKind tells the two apart by a leading digit.
        chips << (chip->property("showStrength").toBool() ? chip->property("strength").toString() + ' ' + name : name);
    }
    return chips;
}

int pipCount(QQuickItem* scope, const char* kind) { return shownItems(scope, QStringLiteral("pip-") + kind).size(); }

}  // namespace

class PieceViewsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QAccessible::setActive(true); }

    void detailOfAKind_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QColor>("nameColor");
        // Empty when no rank column shows.
        QTest::addColumn<QString>("rank");
        // -1 when the fact is left out.
        QTest::addColumn<int>("cost");
        QTest::addColumn<int>("bounty");
        QTest::addColumn<QString>("promotion");
        QTest::addColumn<bool>("traits");

        const QColor ink(0xFF2A2A2A), red(0xFFFF4F4F);
        // -1 is used for a missing fact because the test treats 0 as a real amount that shows.
        QTest::newRow("the King") << "King" << ink << "S" << -1 << -1 << "" << true;
        QTest::newRow("an enemy") << "Frog" << red << "" << -1 << 2 << "" << false;
        QTest::newRow("the boss") << "False King" << red << "" << -1 << 2 << "" << true;
        // The two family rows belong together: the first rank has a cost and a promotion, the top
        // rank has neither.
        QTest::newRow("a family's first rank") << "Rook" << ink << "C" << 3 << -1 << "Castle" << true;
        QTest::newRow("a family's top rank") << "Stronghold" << ink << "A" << -1 << -1 << "" << true;
    }

    void detailOfAKind() {
        QFETCH(QString, kind);
        QFETCH(QColor, nameColor);
        QFETCH(QString, rank);
        QFETCH(int, cost);
        QFETCH(int, bounty);
        QFETCH(QString, promotion);
        QFETCH(bool, traits);

        AppInstance app({.savedPlayerName = "Tess"});
        QVERIFY(app.waitForMainMenu());
        const auto detail = app.addOverlay(detailQml(kind));
        QVERIFY(detail);

        QQuickItem* name = app.item("pieceName", detail.get());
        QCOMPARE(accessibleNameOf(name), kind);
        QCOMPARE(name->property("color").value<QColor>(), nameColor);
        // The hit points come from the catalog instead of the table, so new values there need no
        // new rows. Without a piece the detail shows full health: a kind with 5 hit points reads
        // "5 of 5 hit points" and has five normal pips.
        const int maxHp = app.root().catalog()->pieceKind(kind).maxHp;
        QCOMPARE(accessibleNameOf(app.item("pieceHp", detail.get())), QStringLiteral("%1 of %1 hit points").arg(maxHp));
        QCOMPARE(pipCount(detail.get(), "normal"), maxHp);

        QCOMPARE(isShown(detail.get(), "rankColumn"), !rank.isEmpty());
        QCOMPARE(shownText(detail.get(), "rankLetter"), rank);
        QVERIFY(!isShown(detail.get(), "rankPluses"));

        QCOMPARE(isShown(detail.get(), "costFact"), cost >= 0);
        // The second child of a fact holds its value; moving the children in the QML breaks this
        // lookup. The condition keeps the test from reaching into a fact the row says is left out.
        if (cost >= 0) QCOMPARE(app.item("costFact", detail.get())->childItems().at(1)->property("pawns").toInt(), cost);
        QCOMPARE(isShown(detail.get(), "bountyFact"), bounty >= 0);
        if (bounty >= 0) QCOMPARE(app.item("bountyFact", detail.get())->childItems().at(1)->property("pawns").toInt(), bounty);
        QCOMPARE(isShown(detail.get(), "promotionFact"), !promotion.isEmpty());
        if (!promotion.isEmpty())
            QCOMPARE(app.item("promotionFact", detail.get())->childItems().at(1)->property("piece").value<PieceKind>().name,
                     promotion);
        // Move effects are named and without a strength.
        QVERIFY(!chipsIn(app.item("pieceFacts", detail.get())).isEmpty());
        // The check before this one keeps the loop from passing on an empty list.
        for (const QString& chip : chipsIn(app.item("pieceFacts", detail.get()))) QVERIFY2(!chip.front().isDigit(), qPrintable(chip));

        QCOMPARE(isShown(detail.get(), "specialTraits"), traits);
    }

    void detailOfAPieceShowsItsStateAndOnlyItsLastingEffects() {
        AppInstance app({.savedPlayerName = "Tess"});
        QVERIFY(app.waitForMainMenu());
        const auto detail = app.addOverlay(detailQml("Rook"));
        QVERIFY(detail);
        detail->setProperty("piece", damagedRook());

        QCOMPARE(accessibleNameOf(app.item("pieceHp", detail.get())), QStringLiteral("3 of 5 hit points"));
        QCOMPARE(pipCount(detail.get(), "normal"), 3);
        QCOMPARE(pipCount(detail.get(), "empty"), 2);
        QCOMPARE(pipCount(detail.get(), "shield"), 2);
        QCOMPARE(chipsIn(app.item("lastingEffects", detail.get())), QStringList{"3 Poison"});
        // The rank of the kind, never the piece's experience.
        QCOMPARE(shownText(detail.get(), "rankLetter"), QStringLiteral("C"));
        // The same rook with its experience of 2 does get pluses on the tile; see
        // pieceWidgetDrawsRankHitPointsAndLastingEffects.
        QVERIFY(!isShown(detail.get(), "rankPluses"));
        QVERIFY(shownText(detail.get(), "pieceDescription").contains(QStringLiteral("Protective piece")));
    }

    void staticKindsSayWhatTheyAreAndQuotesAreQuoted() {
        AppInstance app({.savedPlayerName = "Tess"});
        QVERIFY(app.waitForMainMenu());
        const auto flag = app.addOverlay(detailQml("Flag"));
        QVERIFY(flag);
        const QString text = shownText(flag.get(), "pieceDescription");
        QVERIFY2(text.contains(QStringLiteral("[Static Piece] ")) && text.contains(QStringLiteral("Extends the piece placement range")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("\"The flag is a symbol of the army, and a symbol of the people\"")), qPrintable(text));
    }

    void pieceWidgetDrawsRankHitPointsAndLastingEffects() {
        AppInstance app({.savedPlayerName = "Tess"});
        QVERIFY(app.waitForMainMenu());
        const auto widget = app.addOverlay(widgetQml(true));
        QVERIFY(widget);
        widget->setProperty("piece", damagedRook());

        QCOMPARE(shownText(widget.get(), "rankLetter"), QStringLiteral("C"));
        QCOMPARE(shownText(widget.get(), "rankPluses"), QStringLiteral("++"));
        QCOMPARE(pipCount(widget.get(), "normal"), 3);
        QCOMPARE(pipCount(widget.get(), "empty"), 2);
        QCOMPARE(pipCount(widget.get(), "shield"), 2);
        QCOMPARE(chipsIn(app.item("pieceEffects", widget.get())), QStringList{"3 Poison"});
        // The effects leave the pointer to the tile below.
        QVERIFY(!app.item("pieceEffects", widget.get())->isEnabled());
        // The top left corner of the effects in the tile's own coordinates: on the tile of width
        // 72 it has to lie right of 36.
        const QRectF effects = app.item("pieceEffects", widget.get())->mapRectToItem(widget.get(), QRectF(0, 0, 1, 1));
        QVERIFY(effects.left() > widget->width() / 2);
    }

    void pieceWidgetRankOnlyForPlayerPiecesWhenAsked_data() {
        QTest::addColumn<QVariant>("piece");
        QTest::addColumn<bool>("showRank");
        QTest::addColumn<bool>("rankShown");

        const QVariant player = damagedRook();
        const QVariant enemy = frog();
        // The last row asks for the rank and still expects none, so it is the side that decides
        // there.
        QTest::newRow("player piece") << player << true << true;
        QTest::newRow("player piece in the queue") << player << false << false;
        QTest::newRow("enemy piece") << enemy << true << false;
    }

    void pieceWidgetRankOnlyForPlayerPiecesWhenAsked() {
        QFETCH(QVariant, piece);
        QFETCH(bool, showRank);
        QFETCH(bool, rankShown);
        AppInstance app({.savedPlayerName = "Tess"});
        QVERIFY(app.waitForMainMenu());
        const auto widget = app.addOverlay(widgetQml(showRank));
        QVERIFY(widget);
        widget->setProperty("piece", piece);
        QCOMPARE(isShown(widget.get(), "pieceRank"), rankShown);
        // The hit point bar shows in each case, so a missing rank cannot come from a tile that
        // drew nothing.
        QVERIFY(isShown(widget.get(), "pieceHpBar"));
    }

    void pieceWidgetTopplesWithPressAndHover() {
        AppInstance app({.savedPlayerName = "Tess"});
        QVERIFY(app.waitForMainMenu());
        const auto widget = app.addOverlay(widgetQml(true));
        QVERIFY(widget);
        widget->setProperty("piece", damagedRook());
        QQuickItem* topple = app.item("pieceTopple", widget.get());

        // The properties are set one after another and none is reset, so each step also tests
        // precedence: hovered alone gives 1, selected wins over hovered with 0, and pressed wins
        // over both with -1.
        widget->setProperty("hovered", true);
        QCOMPARE(topple->property("topple").toReal(), 1.0);
        widget->setProperty("selected", true);
        QCOMPARE(topple->property("topple").toReal(), 0.0);
        widget->setProperty("pressed", true);
        QCOMPARE(topple->property("topple").toReal(), -1.0);
        // "topple" is the target and changes at once; "value" gets there over time, so it is
        // waited for.
        QTRY_COMPARE_WITH_TIMEOUT(topple->property("value").toReal(), -1.0, appTimeoutMs);
    }
};

VORRALD_TEST_CASE(PieceViewsTest)
#include "piece_views_test.moc"
