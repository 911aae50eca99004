/*
 * Applies the ratio to the outer frame, so the frame's margins are added first and taken off again
 * at the end.
 */
#include "platform/window_aspect_ratio.h"

#include <cmath>

namespace vorrald {

QSize sizeKeepingAspectRatio(QSize previous, QSize resized, QMargins frame, double ratio, QSize available) {
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    double width = resized.width() + frameWidth;
    double height = resized.height() + frameHeight;
    // With a ratio of 2 and no frame, 1000x500 dragged to 1000x400 becomes 800x400; a change of
    // both sides follows the width.
    const bool heightLeads = resized.height() != previous.height() && resized.width() == previous.width();
    if (heightLeads)
        width = height * ratio;
    else
        height = width / ratio;
    if (available.height() > 0 && height > available.height()) {
        height = available.height();
        width = height * ratio;
    }
    // Checked last: it only shrinks the height further, so the height's limit still holds.
    if (available.width() > 0 && width > available.width()) {
        width = available.width();
        height = width / ratio;
    }
    return {int(std::lround(width)) - frameWidth, int(std::lround(height)) - frameHeight};
}

}  // namespace vorrald
