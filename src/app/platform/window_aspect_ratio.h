#pragma once

#include <QMargins>
#include <QSize>

namespace vorrald {

// The size a window resized by the user from `previous` to `resized` takes so that its outer
// frame (the window plus `frame`) keeps `ratio`, width over height. The side the user dragged
// leads: when only the height changed the width follows it, otherwise the height follows the
// width, so a drag of either edge sticks. The frame never grows past `available` (the screen's
// area for windows): it shrinks on both sides, in ratio, instead.
QSize sizeKeepingAspectRatio(QSize previous, QSize resized, QMargins frame, double ratio, QSize available);

}  // namespace vorrald
