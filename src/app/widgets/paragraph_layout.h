#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace vorrald {

// Lays its children out as a paragraph: left to right in lines that wrap at the layout's width,
// each child centred on its line, lines aligned left, centred or right. A child whose property
// `spaceBefore` is true keeps `spacing` from the one before it on its line; a child whose property
// `lineBreak` is true ends the line and adds its own height as a gap. QML's Flow does neither
// centring nor forced breaks, which inline chips in running text need.
class ParagraphLayout : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double spacing READ spacing WRITE setSpacing NOTIFY layoutChanged)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment NOTIFY layoutChanged)

public:
    explicit ParagraphLayout(QQuickItem* parent = nullptr);

    double spacing() const { return spacing_; }
    void setSpacing(double spacing);
    Qt::Alignment alignment() const { return alignment_; }
    void setAlignment(Qt::Alignment alignment);

Q_SIGNALS:
    void layoutChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

private:
    void watch(QQuickItem* child);

    double spacing_ = 0;
    Qt::Alignment alignment_ = Qt::AlignLeft;
};

}  // namespace vorrald
