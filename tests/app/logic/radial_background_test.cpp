#include <QImage>
#include <QTest>

#include "support/test_registry.h"
#include "widgets/radial_background.h"

using namespace vorrald;

class RadialBackgroundTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The background's square: the first colour in the middle, the second from the inscribed
    // circle outwards, and under one shade from each pixel to the next, so that stretching it
    // without filtering shows no step a smooth gradient would not.
    void runsFromTheCentreToTheCircleAndPadsBeyond() {
        const QImage picture = radialGradientPicture(QColor(0xD0D0D0), QColor(0x777777));
        const int side = RadialBackground::pictureSide;
        QCOMPARE(picture.size(), QSize(side, side));
        QVERIFY(qAbs(qRed(picture.pixel(side / 2, side / 2)) - 0xD0) <= 1);
        QCOMPARE(QColor(picture.pixel(0, 0)), QColor(0x777777));
        QVERIFY(qAbs(qRed(picture.pixel(0, side / 2)) - 0x77) <= 1);
        for (int x = 1; x < side; ++x)
            QVERIFY2(qAbs(qRed(picture.pixel(x, side / 2)) - qRed(picture.pixel(x - 1, side / 2))) <= 1,
                     qPrintable(QStringLiteral("a step at x = %1").arg(x)));
    }
};

VORRALD_TEST_CASE(RadialBackgroundTest)
#include "radial_background_test.moc"
