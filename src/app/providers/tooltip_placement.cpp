/*
 * Places a tooltip on the side of its control that faces the centre of the render area.
 */
#include "providers/tooltip_placement.h"

namespace vorrald {

TooltipPlacement TooltipPlacement::beside(QRectF anchor, const MediaQuery& media, double tooltipWidth) {
    const QRectF control(media.windowToRender(anchor.topLeft()), anchor.size());
    const QPointF middle = media.renderRect().center();
    TooltipPlacement placement;
    placement.alignBottom = control.center().y() >= middle.y();
    placement.y = placement.alignBottom ? control.bottom() : control.top();
    // A left-hand control ending at 140 gives 148; a right-hand one starting at 1000, with width
    // 250, gives 742.
    placement.x = control.center().x() < middle.x() ? control.right() + gap : control.left() - gap - tooltipWidth;
    return placement;
}

}  // namespace vorrald
