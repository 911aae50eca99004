/*
 * Checks sizeKeepingAspectRatio, which corrects a resized window so that its outer size, frame
 * included, keeps a ratio of 2. The side that changed leads and the other follows; if both
 * changed, the width leads. The result is then kept within the available screen.
 */
#include <QTest>

#include "platform/window_aspect_ratio.h"
#include "support/test_registry.h"

using namespace vorrald;

class WindowAspectRatioTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theDraggedSideLeadsWithinTheScreen_data() {
        QTest::addColumn<QSize>("previous");
        QTest::addColumn<QSize>("resized");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QSize>("expected");

        const QMargins none;
        // The margins run left, top, right, bottom, so this is 30 at the top.
        const QMargins titleBar(0, 30, 0, 0);
        const QSize screen(2560, 1400);
        QTest::newRow("width dragged: the height follows")
            << QSize(1600, 800) << QSize(1800, 800) << none << screen << QSize(1800, 900);
        // Led by the unchanged width, the height would go back to 800 and undo the drag.
        QTest::newRow("only the height dragged: the width follows, no snap back")
            << QSize(1600, 800) << QSize(1600, 900) << none << screen << QSize(1800, 900);
        QTest::newRow("corner dragged: the width leads")
            << QSize(1600, 800) << QSize(1700, 900) << none << screen << QSize(1700, 850);
        QTest::newRow("already in ratio") << QSize(1600, 800) << QSize(1200, 600) << none << screen << QSize(1200, 600);
        // 870 + 30 = 900 outside, half of 1800.
        QTest::newRow("the ratio holds for the outer frame")
            << QSize(1600, 770) << QSize(1800, 770) << titleBar << screen << QSize(1800, 870);
        // A width of 2500 asks for 1250 outside, over the 1050 there is. So the width becomes 1050
        // * 2 = 2100 and the inner height 1050 - 30 = 1020.
        QTest::newRow("never taller than the screen")
            << QSize(1600, 800) << QSize(2500, 800) << titleBar << QSize(2560, 1050) << QSize(2100, 1020);
        // 1300 * 2 = 2600 is too wide, so the width stops at 1920 and the height at 960.
        QTest::newRow("a tall drag never makes it wider than the screen")
            << QSize(1600, 800) << QSize(1600, 1300) << none << QSize(1920, 1400) << QSize(1920, 960);
        // A default QSize is invalid, which stands for no screen.
        QTest::newRow("no screen known: no bound")
            << QSize(1600, 800) << QSize(1600, 1300) << none << QSize() << QSize(2600, 1300);
    }

    void theDraggedSideLeadsWithinTheScreen() {
        QFETCH(QSize, previous);
        QFETCH(QSize, resized);
        QFETCH(QMargins, frame);
        QFETCH(QSize, available);
        QFETCH(QSize, expected);
        QCOMPARE(sizeKeepingAspectRatio(previous, resized, frame, 2.0, available), expected);
    }
};

VORRALD_TEST_CASE(WindowAspectRatioTest)
#include "window_aspect_ratio_test.moc"
