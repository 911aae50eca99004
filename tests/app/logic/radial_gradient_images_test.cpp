/*
 * Checks the image provider that draws a radial gradient from an id of two hex colours joined by a
 * slash, and that it answers other ids with a null image. The tests call requestImage directly, so
 * no QML engine takes part.
 */
#include <QImage>
#include <QTest>

#include "support/test_registry.h"
#include "widgets/radial_gradient_images.h"

using namespace vorrald;

class RadialGradientImagesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The background's square: the first colour in the middle, the second from the inscribed
    // circle outwards, and every shade between changing by under one step from pixel to pixel.
    void runsFromTheCentreToTheCircleAndPadsBeyond() {
        RadialGradientImages images;
        QSize size;
        // The first colour is the centre's, the second the edge's. The requested size is left
        // invalid, and the picture still has the provider's fixed side.
        const QImage image = images.requestImage(QStringLiteral("d0d0d0/777777"), &size, {});
        const int side = RadialGradientImages::side;
        QCOMPARE(image.size(), QSize(side, side));
        QCOMPARE(size, image.size());
        QVERIFY(qAbs(qRed(image.pixel(side / 2, side / 2)) - 0xD0) <= 1);
        // The corner lies well outside the inscribed circle, so its colour is exact; the middle of
        // an edge lies about on it and may be one shade off.
        QCOMPARE(QColor(image.pixel(0, 0)), QColor(0x777777));
        QVERIFY(qAbs(qRed(image.pixel(0, side / 2)) - 0x77) <= 1);
        // Both colours are grey, so the red channel speaks for all three.
        for (int x = 1; x < side; ++x)
            QVERIFY2(qAbs(qRed(image.pixel(x, side / 2)) - qRed(image.pixel(x - 1, side / 2))) <= 1,
                     qPrintable(QStringLiteral("a step at x = %1").arg(x)));
    }

    void refusesAnIdThatIsNotTwoColours_data() {
        QTest::addColumn<QString>("id");
        QTest::newRow("one colour") << QStringLiteral("d0d0d0");
        QTest::newRow("three colours") << QStringLiteral("d0d0d0/777777/000000");
        QTest::newRow("not a colour") << QStringLiteral("d0d0d0/grey-ish");
        QTest::newRow("empty") << QString();
    }

    void refusesAnIdThatIsNotTwoColours() {
        QFETCH(QString, id);
        RadialGradientImages images;
        // The size pointer may be null.
        QVERIFY(images.requestImage(id, nullptr, {}).isNull());
    }
};

VORRALD_TEST_CASE(RadialGradientImagesTest)
#include "radial_gradient_images_test.moc"
