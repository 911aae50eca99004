/*
 * Paints a two-colour radial gradient into a fixed-size image and shows it as a texture stretched
 * over the item. The colour setters only mark the picture stale and schedule an update;
 * `updatePaintNode` then rebuilds the texture, and otherwise reuses it, as when the item is merely
 * resized.
 */
#include "widgets/radial_background.h"

#include <QPainter>
#include <QQuickWindow>
#include <QRadialGradient>
#include <QSGImageNode>
#include <QSGRendererInterface>

namespace vorrald {

QImage radialGradientPicture(const QColor& centre, const QColor& edge) {
    constexpr int side = RadialBackground::pictureSide;
    QImage picture(side, side, QImage::Format_RGB32);
    QRadialGradient gradient(side / 2.0, side / 2.0, side / 2.0);
    gradient.setColorAt(0, centre);
    gradient.setColorAt(1, edge);
    QPainter painter(&picture);
    painter.fillRect(picture.rect(), gradient);
    return picture;
}

// Without this flag the scene graph would not call `updatePaintNode`.
RadialBackground::RadialBackground(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents); }

void RadialBackground::setCentre(const QColor& centre) { setColour(centre_, centre); }

void RadialBackground::setEdge(const QColor& edge) { setColour(edge_, edge); }

void RadialBackground::setColour(QColor& colour, const QColor& value) {
    if (value == colour) return;
    colour = value;
    repaint_ = true;
    update();
    Q_EMIT pictureChanged();
}

QSGNode* RadialBackground::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGImageNode*>(old);
    if (!node) {
        node = window()->createImageNode();
        const bool software = window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
        node->setFiltering(software ? QSGTexture::Nearest : QSGTexture::Linear);
        // A new node has no texture yet, even if the colours have not changed since the last node.
        repaint_ = true;
    }
    if (repaint_) {
        // Qt's nodes differ on whether a texture they own is deleted when another replaces it.
        QSGTexture* previous = node->texture();
        // With ownership off during the swap, the node leaves the old texture alone, and the
        // `delete` below frees it exactly once; for a new node it is null.
        node->setOwnsTexture(false);
        node->setTexture(window()->createTextureFromImage(radialGradientPicture(centre_, edge_)));
        node->setOwnsTexture(true);
        delete previous;
        repaint_ = false;
    }
    node->setRect(boundingRect());
    return node;
}

}  // namespace vorrald
