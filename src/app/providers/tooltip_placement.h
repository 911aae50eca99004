#pragma once

#include <QPointF>
#include <QRectF>

#include "providers/media_query.h"

namespace vorrald {

// Where a tooltip opens: always toward the middle of the screen, 8 units beside its control, top
// edges aligned in the upper half and bottom edges in the lower half. In render units.
struct TooltipPlacement {
    static constexpr double gap = 8;

    double x = 0;
    // The top edge, or the bottom edge when `alignBottom`.
    double y = 0;
    bool alignBottom = false;

    // `anchor` is the control's top-left corner in window coordinates with the control's own
    // (untransformed) size.
    static TooltipPlacement beside(QRectF anchor, const MediaQuery& media, double tooltipWidth);
    friend bool operator==(const TooltipPlacement&, const TooltipPlacement&) = default;
};

}  // namespace vorrald
