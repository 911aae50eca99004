/*
 * Computes the queue grid's column count and its sideways scroll position from plain numbers, with
 * no state kept between calls.
 */
#include "game/queue_rows.h"

#include <algorithm>

namespace vorrald {

int queueColumns(int count, int fitting, int maxRows) {
    const int rows = std::max(1, maxRows);
    // Rounds up: 7 items in 2 rows need (7 + 1) / 2 = 4 columns.
    const int needed = (std::max(0, count) + rows - 1) / rows;
    return std::max({1, fitting, needed});
}

double scrollToShow(double itemX, double itemWidth, double contentX, double viewWidth, double contentWidth) {
    const double furthest = std::max(0.0, contentWidth - viewWidth);
    double x = contentX;
    if (itemX + itemWidth > x + viewWidth) x = itemX + itemWidth - viewWidth;
    // Comes after the right edge, so an item wider than the view shows its start.
    if (itemX < x) x = itemX;
    return std::clamp(x, 0.0, furthest);
}

}  // namespace vorrald
