/*
 * Blends a page marker's width weight and colour linearly by its distance from the current page.
 */
#include "game/carousel_markers.h"

#include <algorithm>
#include <cmath>

namespace vorrald {

CarouselMarker carouselMarker(double page, int index) {
    // At page 1.25, marker 1 gets v = 0.75 and weight 1750.
    const double v = std::clamp(1.0 - std::abs(page - index), 0.0, 1.0);
    const QColor far(0x77, 0x77, 0x77), near(0x2A, 0x2A, 0x2A);
    const auto mix = [v](int a, int b) { return int(std::lround(a + (b - a) * v)); };
    return {int(std::lround(1000 * (1 - v) + 2000 * v)),
            QColor(mix(far.red(), near.red()), mix(far.green(), near.green()), mix(far.blue(), near.blue()))};
}

}  // namespace vorrald
