/*
 * Starts the app with given system insets, waits for the main menu and compares item rectangles,
 * in scene coordinates, with the window less those insets. Each data row supplies a form factor, a
 * window size and insets, and gets an app of its own. Measuring starts only once the welcome item
 * is still, since a position read in mid-movement would not be the final one.
 */
#include <QTest>

#include "support/app_instance.h"
#include "support/test_registry.h"

using namespace vorrald;
using namespace vorrald::testing;


namespace {

QRectF windowRectOf(QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

}  // namespace

class SafeAreaTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void screensStayClearOfTheSystemsEdges_data() {
        QTest::addColumn<FormFactor>("formFactor");
        QTest::addColumn<QSize>("windowSize");
        QTest::addColumn<QMarginsF>("insets");
        // Margins run left, top, right, bottom, so here the safe area spans 0, 48 to 540, 1136.
        QTest::newRow("phone with a cut-out and a gesture bar")
            << FormFactor::phone << QSize(540, 1170) << QMarginsF(0, 48, 0, 34);
        QTest::newRow("phone on its side of the cut-out") << FormFactor::phone << QSize(540, 1170) << QMarginsF(30, 0, 0, 0);
        QTest::newRow("desktop") << FormFactor::desktop << QSize(1600, 800) << QMarginsF();
    }

    void screensStayClearOfTheSystemsEdges() {
        QFETCH(FormFactor, formFactor);
        QFETCH(QSize, windowSize);
        QFETCH(QMarginsF, insets);
        AppInstance app({.formFactor = formFactor, .windowSize = windowSize, .savedPlayerName = "Tess", .safeAreaInsets = insets});
        QVERIFY(app.isReady());
        QVERIFY(app.waitForMainMenu());
        QQuickItem* welcome = app.item("welcomeName");
        QVERIFY(app.waitUntilStill(welcome));

        // The main menu's scaffold holds its content exactly inside the safe area.
        const QRectF safe = QRectF(QPointF(0, 0), windowSize).marginsRemoved(insets);
        const QRectF content = windowRectOf(app.item("scaffoldContent", app.page("menu")));
        // Comparing all four edges rejects content that is too small as well as content that
        // spills over; half a pixel is left for rounding.
        QVERIFY2(qAbs(content.left() - safe.left()) < 0.5 && qAbs(content.top() - safe.top()) < 0.5 &&
                     qAbs(content.right() - safe.right()) < 0.5 && qAbs(content.bottom() - safe.bottom()) < 0.5,
                 qPrintable(QStringLiteral("content %1, %2 to %3, %4")
                                .arg(content.left()).arg(content.top()).arg(content.right()).arg(content.bottom())));
        // The welcome in the bottom corner stays above a gesture bar.
        QVERIFY(safe.contains(windowRectOf(welcome)));
    }
};

VORRALD_TEST_CASE(SafeAreaTest)
#include "safe_area_test.moc"
