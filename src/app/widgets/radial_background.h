#pragma once

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace vorrald {

// A square picture of a radial gradient: `centre` in the middle, `edge` on the inscribed circle
// and beyond; neighbouring pixels differ by less than one shade.
QImage radialGradientPicture(const QColor& centre, const QColor& edge);

// A radial gradient stretched over the item, so the circle becomes the item's ellipse. The picture
// is made once and stretched: the software renderer, which paints a gradient's arithmetic for every
// pixel of every frame, then copies a pixel each (unfiltered: smoothing would not show at under
// one shade a step, and costs half of what the picture saves); the hardware renderers filter it.
class RadialBackground : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor centre READ centre WRITE setCentre NOTIFY pictureChanged)
    Q_PROPERTY(QColor edge READ edge WRITE setEdge NOTIFY pictureChanged)

public:
    static constexpr int pictureSide = 256;

    explicit RadialBackground(QQuickItem* parent = nullptr);

    QColor centre() const { return centre_; }
    void setCentre(const QColor& centre);
    QColor edge() const { return edge_; }
    void setEdge(const QColor& edge);

Q_SIGNALS:
    void pictureChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    void setColour(QColor& colour, const QColor& value);

    QColor centre_ = Qt::white;
    QColor edge_ = Qt::black;
    bool repaint_ = true;
};

}  // namespace vorrald
