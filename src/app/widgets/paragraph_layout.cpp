/*
 * Arranges child items as wrapped lines of text. Changes to the children, spacing, alignment or
 * width only request a polish, so several changes before a frame share one run of `updatePolish`.
 * That run first groups the visible children into lines, then positions them line by line, and
 * finally publishes the resulting size as the implicit size.
 */
#include "widgets/paragraph_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace vorrald {

ParagraphLayout::ParagraphLayout(QQuickItem* parent) : QQuickItem(parent) {}

void ParagraphLayout::setSpacing(double spacing) {
    if (spacing_ == spacing) return;
    spacing_ = spacing;
    polish();
    Q_EMIT layoutChanged();
}

void ParagraphLayout::setAlignment(Qt::Alignment alignment) {
    if (alignment_ == alignment) return;
    alignment_ = alignment;
    polish();
    Q_EMIT layoutChanged();
}

void ParagraphLayout::itemChange(ItemChange change, const ItemChangeData& value) {
    if (change == ItemChildAddedChange) watch(value.item);
    if (change == ItemChildAddedChange || change == ItemChildRemovedChange) polish();
    QQuickItem::itemChange(change, value);
}

void ParagraphLayout::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    // Only the width decides where lines wrap, so a height change, such as one that follows from
    // the new implicit height, needs no new layout.
    if (newGeometry.width() != oldGeometry.width()) polish();
    QQuickItem::geometryChange(newGeometry, oldGeometry);
}

void ParagraphLayout::watch(QQuickItem* child) {
    for (auto signal : {&QQuickItem::implicitWidthChanged, &QQuickItem::implicitHeightChanged, &QQuickItem::widthChanged,
                        &QQuickItem::heightChanged, &QQuickItem::visibleChanged})
        connect(child, signal, this, &QQuickItem::polish);
}

void ParagraphLayout::updatePolish() {
    struct Line {
        std::vector<QQuickItem*> items;
        double width = 0, height = 0, gapAfter = 0;
    };
    // Without a width nothing wraps, and the implicit width becomes that of the longest unwrapped
    // line.
    const double available = width() > 0 ? width() : std::numeric_limits<double>::infinity();
    std::vector<Line> lines(1);
    double widest = 0;
    for (QQuickItem* child : childItems()) {
        if (!child->isVisible()) continue;
        if (child->property("lineBreak").toBool()) {
            // Two breaks in a row leave an empty line of height 0 between them, so their gaps add
            // up.
            lines.back().gapAfter = child->height();
            child->setPosition({0, 0});
            lines.emplace_back();
            continue;
        }
        Line& line = lines.back();
        const double gap = line.items.empty() || !child->property("spaceBefore").toBool() ? 0 : spacing_;
        // The check for an empty line lets a child wider than the layout stand alone without a
        // blank line above it. At width 100 and spacing 5, children of 60 and 40 wrap if the
        // second has `spaceBefore` (105), and fit if not (100).
        if (!line.items.empty() && line.width + gap + child->width() > available) {
            lines.emplace_back();
            lines.back().items.push_back(child);
            lines.back().width = child->width();
        } else {
            line.items.push_back(child);
            line.width += gap + child->width();
        }
        // Uses `lines.back()` because `emplace_back` above may have moved the lines and left
        // `line` dangling.
        lines.back().height = std::max(lines.back().height, child->height());
    }
    double y = 0;
    for (const Line& line : lines) {
        widest = std::max(widest, line.width);
        // An unbounded line has no free space to share out; infinity here would give infinite
        // positions.
        const double free = std::isinf(available) ? 0 : available - line.width;
        double x = alignment_ & Qt::AlignHCenter ? free / 2 : alignment_ & Qt::AlignRight ? free : 0;
        for (std::size_t i = 0; i < line.items.size(); ++i) {
            QQuickItem* item = line.items[i];
            // Must match the gap rule of the first pass, or the items would not fill the measured
            // width.
            if (i > 0 && item->property("spaceBefore").toBool()) x += spacing_;
            item->setPosition({x, y + (line.height - item->height()) / 2});
            x += item->width();
        }
        y += line.height + line.gapAfter;
    }
    setImplicitSize(widest, y);
}

}  // namespace vorrald
