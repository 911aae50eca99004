/*
 * Checks on a phone-sized window that the board shrinks clear of the selected piece's detail and
 * grows back afterwards. The test places a piece from the shop, selects its tile, and compares the
 * rectangles of tiles, detail panel and carousel in window pixels. Positions are read only after
 * the items have come to rest.
 */
#include <QTest>

#include "content/player_family_pieces.h"
#include "game/round_session_access.h"
#include "support/round_on_screen.h"
#include "support/shown_items.h"
#include "support/test_registry.h"

using namespace vorrald;
using namespace vorrald::testing;

namespace {

QRectF sceneRect(const QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

// The board's tiles in window pixels.
QList<QRectF> tileRects(RoundOnScreen& round) {
    QList<QRectF> tiles;
    walkShown(round.item(QStringLiteral("boardPanel")), [&](QQuickItem* item) {
        if (item->objectName().startsWith(QStringLiteral("tile-"))) tiles << sceneRect(item);
    });
    return tiles;
}

// Touching edges or an overlap of up to half a pixel from rounding does not count: tiles sharing a
// strip 60 wide and 0.3 high do not meet.
bool meets(const QRectF& a, const QRectF& b) {
    const QRectF common = a.intersected(b);
    return common.width() > 0.5 && common.height() > 0.5;
}

}  // namespace

// On a phone the board fills the screen's width, and makes room for the selected piece's detail
// while it shows.
class PhoneBoardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theBoardMakesRoomForTheDetail() {
        RoundOnScreen round({.formFactor = FormFactor::phone, .windowSize = {540, 1170}, .savedPlayerName = "Tess"});
        QVERIFY(round.open());
        // A Rook placed beside the King: its detail, with traits, promotion and moves, is a tall one.
        round.stockShop(kind<PlayerRook1PieceData>(), 3);
        // The first coordinate where the round allows a placement; there must be at least one.
        const Coord placed = RoundSessionAccess::round(*round.session).getPiecePlacementCoords().front();
        round.session->board()->place(placed.x, placed.y,
                                      round.session->shop()->slotModel()->value(0, "pieceId").toString());
        QVERIFY(round.settle());
        QVERIFY(round.app.waitUntilStill(round.tile(0, 0)));
        // Measured before the selection, as the size the board must return to at the end.
        const double fullTile = sceneRect(round.tile(0, 0)).width();

        round.session->board()->selectTile(placed.x, placed.y);
        QTRY_VERIFY(round.item(QStringLiteral("pieceDetail")));
        QQuickItem* panel = round.item(QStringLiteral("phoneDetailPanel"));
        // Panel and board both move, so both must be still or the rectangles would belong to
        // different moments.
        QVERIFY(round.app.waitUntilStill(panel) && round.app.waitUntilStill(round.tile(0, 0)));
        const QRectF detail = sceneRect(panel);
        const QRectF carousel = sceneRect(round.item(QStringLiteral("carousel")));
        QVERIFY(detail.height() > 0);
        const QList<QRectF> tiles = tileRects(round);
        // With no tiles the loop below would pass without checking anything; the detail's height
        // is checked above for the same reason.
        QVERIFY(tiles.size() >= 25);
        for (const QRectF& tile : tiles) {
            QVERIFY2(!meets(tile, detail),
                     qPrintable(QStringLiteral("a tile at %1, %2 lies under the detail").arg(tile.x()).arg(tile.y())));
            QVERIFY2(
                !meets(tile, carousel),
                qPrintable(QStringLiteral("a tile at %1, %2 lies under the carousel").arg(tile.x()).arg(tile.y())));
        }

        // Without the detail the board fills the width again.
        round.session->board()->selectTile(placed.x, placed.y);
        QTRY_VERIFY(!round.item(QStringLiteral("pieceDetail")));
        QVERIFY(round.app.waitUntilStill(round.tile(0, 0)));
        QCOMPARE(sceneRect(round.tile(0, 0)).width(), fullTile);
    }
};

VORRALD_TEST_CASE(PhoneBoardTest)
#include "phone_board_test.moc"
