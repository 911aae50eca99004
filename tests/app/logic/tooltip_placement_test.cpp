/*
 * Checks where a tooltip 350 wide opens beside a control: on the side facing the middle of the
 * render surface, level with the control's top in the upper half and its bottom in the lower half.
 * MediaQuery describes how the surface is scaled and centred in the window, and
 * TooltipPlacement::beside turns the control's window position into surface coordinates with it.
 */
#include <QTest>

#include "providers/tooltip_placement.h"
#include "support/test_registry.h"

using namespace vorrald;

class TooltipPlacementTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensBesideTowardTheMiddle_data() {
        QTest::addColumn<QSizeF>("window");
        // 0 leaves the ratio to the window.
        QTest::addColumn<double>("aspectRatio");
        // The control: its top-left corner in the window, its own size.
        QTest::addColumn<QRectF>("anchor");
        // The expected position is in the surface's own units, whatever the window's size.
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<bool>("alignBottom");

        const QSizeF full(1920, 1080);
        // x is the control's right edge plus a gap of 8: 100 + 50 + 8 = 158.
        QTest::newRow("top-left quarter") << full << 0.0 << QRectF(100, 100, 50, 40) << 158.0 << 100.0 << false;
        // Here the tooltip ends 8 before the control: 1500 - 8 - 350 = 1142.
        QTest::newRow("top-right quarter") << full << 0.0 << QRectF(1500, 100, 50, 40) << 1142.0 << 100.0 << false;
        // y is now the control's bottom edge, 900 + 40 = 940, which alignBottom tells.
        QTest::newRow("bottom-left quarter") << full << 0.0 << QRectF(100, 900, 50, 40) << 158.0 << 940.0 << true;
        QTest::newRow("bottom-right quarter") << full << 0.0 << QRectF(1500, 900, 50, 40) << 1142.0 << 940.0 << true;

        // The same controls on a render surface drawn at half size.
        const QSizeF half(960, 540);
        // The corner is scaled, the size is not: 50 / 0.5 = 100, then 100 + 50 + 8 = 158.
        QTest::newRow("half-size window, top-left") << half << 0.0 << QRectF(50, 50, 50, 40) << 158.0 << 100.0 << false;
        QTest::newRow("half-size window, bottom-right")
            << half << 0.0 << QRectF(750, 450, 50, 40) << 1142.0 << 940.0 << true;

        // 4:3 in a 16:9 window: a 1440-wide surface 240 in from the left.
        QTest::newRow("bars at the sides, top-left") << full << 4.0 / 3 << QRectF(340, 100, 50, 40) << 158.0 << 100.0 << false;
        // The bar comes off first: 1440 - 240 = 1200, right of the surface's middle at 720, so x =
        // 1200 - 8 - 350 = 842.
        QTest::newRow("bars at the sides, bottom-right")
            << full << 4.0 / 3 << QRectF(1440, 900, 50, 40) << 842.0 << 940.0 << true;

        // 16:9 in a square window: scaled to 1000/1920, 218.75 down.
        const double s = 1000.0 / 1920;
        // The surface is 1000 / (16 / 9) = 562.5 high, which leaves (1000 - 562.5) / 2 = 218.75
        // above it.
        QTest::newRow("bars above and below, scaled")
            << QSizeF(1000, 1000) << 16.0 / 9 << QRectF(100 * s, 218.75 + 100 * s, 50, 40) << 158.0 << 100.0 << false;
    }

    void opensBesideTowardTheMiddle() {
        QFETCH(QSizeF, window);
        QFETCH(double, aspectRatio);
        QFETCH(QRectF, anchor);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(bool, alignBottom);

        const MediaQuery media = MediaQuery::of(window, aspectRatio > 0 ? std::optional(aspectRatio) : std::nullopt,
                                                1.0, FormFactor::desktop);
        const TooltipPlacement placement = TooltipPlacement::beside(anchor, media, 350);
        QCOMPARE(placement.alignBottom, alignBottom);
        // Scaling leaves small rounding errors, hence the tolerance.
        QVERIFY2(qAbs(placement.x - x) < 1e-6, qPrintable(QString::number(placement.x)));
        QVERIFY2(qAbs(placement.y - y) < 1e-6, qPrintable(QString::number(placement.y)));
    }
};

VORRALD_TEST_CASE(TooltipPlacementTest)
#include "tooltip_placement_test.moc"
