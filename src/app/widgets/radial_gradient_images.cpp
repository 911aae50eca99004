/*
 * Turns an id of two colours into a square image, painted anew for each request and at the fixed
 * side whatever size was asked for.
 */
#include "widgets/radial_gradient_images.h"

#include <QPainter>
#include <QRadialGradient>

namespace vorrald {

RadialGradientImages::RadialGradientImages() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage RadialGradientImages::requestImage(const QString& id, QSize* size, const QSize&) {
    const QStringList colours = id.split(u'/');
    const QColor centre = colours.size() == 2 ? QColor(u'#' + colours[0]) : QColor();
    const QColor edge = colours.size() == 2 ? QColor(u'#' + colours[1]) : QColor();
    if (!centre.isValid() || !edge.isValid()) return {};

    QImage image(side, side, QImage::Format_RGB32);
    // Centre and radius are both 128, so the corners, about 181 from the centre, take the edge
    // colour.
    QRadialGradient gradient(side / 2.0, side / 2.0, side / 2.0);
    gradient.setColorAt(0, centre);
    gradient.setColorAt(1, edge);
    QPainter painter(&image);
    painter.fillRect(image.rect(), gradient);
    painter.end();
    if (size) *size = image.size();
    return image;
}

}  // namespace vorrald
