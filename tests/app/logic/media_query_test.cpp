/*
 * Checks how the interface's render surface is scaled and centred in a window, and how much of it
 * the window's unsafe edges cover. Both tests build a MediaQuery from the window size, an optional
 * aspect ratio, the options' scale and the form factor. The first compares its fields and maps
 * points to the window and back; the second converts window insets into margins of the render
 * surface.
 */
#include <QTest>

#include "providers/media_query.h"
#include "support/test_registry.h"

using namespace vorrald;

namespace {

// The tolerance is needed because QMatrix4x4 stores floats, so a mapped point differs slightly
// from one computed in doubles.
bool near(QPointF a, QPointF b) { return qAbs(a.x() - b.x()) < 1e-3 && qAbs(a.y() - b.y()) < 1e-3; }

}  // namespace

class MediaQueryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // In these rows the render surface is 1080 / uiScaling high: 1080 at 1.0, 900 at 1.2 and 1350
    // at the phone's 0.8. Its width follows from the ratio, and viewportScaling is the viewport's
    // size divided by the render size.
    void fitsTheRenderSurfaceIntoTheWindow_data() {
        QTest::addColumn<QSizeF>("window");
        // 0 leaves the ratio to the window.
        QTest::addColumn<double>("aspectRatio");
        QTest::addColumn<double>("optionsScaling");
        QTest::addColumn<bool>("phone");
        QTest::addColumn<double>("uiScaling");
        QTest::addColumn<QSizeF>("renderSize");
        QTest::addColumn<double>("viewportScaling");
        QTest::addColumn<QSizeF>("viewportSize");
        QTest::addColumn<QPointF>("viewportOffset");

        QTest::newRow("window's own ratio") << QSizeF(1920, 1080) << 0.0 << 1.0 << false
                                            << 1.0 << QSizeF(1920, 1080) << 1.0 << QSizeF(1920, 1080) << QPointF(0, 0);
        // The full height allows a width of 1080 * 4 / 3 = 1440. The other 480 are split into two
        // bars of 240, hence the offset.
        QTest::newRow("4:3 in a wide window: bars left and right")
            << QSizeF(1920, 1080) << 4.0 / 3 << 1.0 << false
            << 1.0 << QSizeF(1440, 1080) << 1.0 << QSizeF(1440, 1080) << QPointF(240, 0);
        QTest::newRow("interface scaled up") << QSizeF(1920, 1080) << 0.0 << 1.2 << false
                                             << 1.2 << QSizeF(1600, 900) << 1.2 << QSizeF(1920, 1080) << QPointF(0, 0);
        // Here the width is the limit: 1000 * 9 / 16 = 562.5 high, which leaves bars of (1000 -
        // 562.5) / 2 = 218.75.
        QTest::newRow("16:9 in a square window: bars above and below")
            << QSizeF(1000, 1000) << 16.0 / 9 << 1.0 << false
            << 1.0 << QSizeF(1920, 1080) << 1000.0 / 1920 << QSizeF(1000, 562.5) << QPointF(0, 218.75);
        QTest::newRow("phone ignores the options' scale")
            << QSizeF(1080, 2340) << 0.0 << 1.5 << true
            << 0.8 << QSizeF(1350.0 * 1080 / 2340, 1350) << 2340.0 / 1350 << QSizeF(1080, 2340) << QPointF(0, 0);
        // Differs from the row above in the options' scale alone and expects the same result.
        QTest::newRow("phone at the default scale")
            << QSizeF(1080, 2340) << 0.0 << 1.0 << true
            << 0.8 << QSizeF(1350.0 * 1080 / 2340, 1350) << 2340.0 / 1350 << QSizeF(1080, 2340) << QPointF(0, 0);
        // A window of size zero gets a 1920 x 1080 surface at scale 1, so no scale becomes zero or
        // infinite.
        QTest::newRow("window without an area yet")
            << QSizeF(0, 0) << 0.0 << 1.0 << false << 1.0 << QSizeF(1920, 1080) << 1.0 << QSizeF(1920, 1080) << QPointF(0, 0);
    }

    void fitsTheRenderSurfaceIntoTheWindow() {
        QFETCH(QSizeF, window);
        QFETCH(double, aspectRatio);
        QFETCH(double, optionsScaling);
        QFETCH(bool, phone);
        QFETCH(double, uiScaling);
        QFETCH(QSizeF, renderSize);
        QFETCH(double, viewportScaling);
        QFETCH(QSizeF, viewportSize);
        QFETCH(QPointF, viewportOffset);

        const MediaQuery q = MediaQuery::of(window, aspectRatio > 0 ? std::optional(aspectRatio) : std::nullopt,
                                            optionsScaling, phone ? FormFactor::phone : FormFactor::desktop);
        // QCOMPARE allows for rounding in doubles, so values such as 2340.0 / 1350 can be compared
        // directly.
        QCOMPARE(q.uiScaling, uiScaling);
        QCOMPARE(q.renderSize, renderSize);
        QCOMPARE(q.viewportScaling, viewportScaling);
        QCOMPARE(q.viewportSize, viewportSize);
        QCOMPARE(q.viewportOffset, viewportOffset);

        // The transform puts the render surface exactly on the viewport, and windowToRender undoes it.
        const QMatrix4x4 toWindow = q.renderToWindowTransform();
        QVERIFY(near(toWindow.map(q.renderRect().topLeft()), viewportOffset));
        QVERIFY(near(toWindow.map(q.renderRect().bottomRight()),
                     viewportOffset + QPointF(viewportSize.width(), viewportSize.height())));
        // The third point lies inside the surface in every row, so the way back is tried away from
        // the corners too.
        for (const QPointF p : {q.renderRect().topLeft(), q.renderRect().bottomRight(), QPointF(123.5, 77.25)})
            QVERIFY2(near(q.windowToRender(toWindow.map(p)), p),
                     qPrintable(QStringLiteral("(%1, %2) does not come back").arg(p.x()).arg(p.y())));
    }

    void unsafeEdgesBecomeRenderMargins_data() {
        QTest::addColumn<QSizeF>("window");
        QTest::addColumn<double>("aspectRatio");
        QTest::addColumn<QMarginsF>("windowInsets");
        QTest::addColumn<QMarginsF>("renderInsets");

        const double phoneScaling = 2340.0 / 1350;
        // The viewport fills the window, so the insets are only divided by the scale of about
        // 1.73: 90 becomes about 51.9 and 60 about 34.6.
        QTest::newRow("phone: cut-out above, gesture bar below")
            << QSizeF(1080, 2340) << 0.0 << QMarginsF(0, 90, 0, 60) << QMarginsF(0, 90 / phoneScaling, 0, 60 / phoneScaling);
        const double squareScaling = 1000.0 / 1920;
        // Each bar is 218.75 high. It swallows the 100 above entirely and leaves 300 - 218.75 =
        // 81.25 below, which is then divided by the scale.
        QTest::newRow("bars above and below cover what they can")
            << QSizeF(1000, 1000) << 16.0 / 9 << QMarginsF(0, 100, 0, 300) << QMarginsF(0, 0, 0, 81.25 / squareScaling);
        // The bars are 240 wide: 300 - 240 leaves 60 on the left, while 200 is covered on the
        // right and must give 0 rather than -40.
        QTest::newRow("bars at the sides") << QSizeF(1920, 1080) << 4.0 / 3 << QMarginsF(300, 0, 200, 0)
                                           << QMarginsF(60, 0, 0, 0);
        QTest::newRow("no insets") << QSizeF(1920, 1080) << 0.0 << QMarginsF() << QMarginsF();
    }

    void unsafeEdgesBecomeRenderMargins() {
        QFETCH(QSizeF, window);
        QFETCH(double, aspectRatio);
        QFETCH(QMarginsF, windowInsets);
        QFETCH(QMarginsF, renderInsets);
        // The table has no phone column: a window taller than it is wide counts as a phone, so the
        // square one is a desktop.
        const MediaQuery q = MediaQuery::of(window, aspectRatio > 0 ? std::optional(aspectRatio) : std::nullopt, 1.0,
                                            window.height() > window.width() ? FormFactor::phone : FormFactor::desktop);
        const QMarginsF margins = q.renderInsetsOf(windowInsets);
        // The margins are paired up as points so that near() can compare them with its tolerance.
        QVERIFY2(near(QPointF(margins.left(), margins.top()), QPointF(renderInsets.left(), renderInsets.top())) &&
                     near(QPointF(margins.right(), margins.bottom()), QPointF(renderInsets.right(), renderInsets.bottom())),
                 qPrintable(QStringLiteral("%1 %2 %3 %4").arg(margins.left()).arg(margins.top()).arg(margins.right()).arg(margins.bottom())));
    }
};

VORRALD_TEST_CASE(MediaQueryTest)
#include "media_query_test.moc"
