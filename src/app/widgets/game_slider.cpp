/*
 * Converts pointer positions to slider values, and values to thumb positions.
 */
#include "widgets/game_slider.h"

#include <algorithm>

namespace vorrald {

double GameSliderGeometry::valueAt(double x, double width) {
    // Written as a negation so that a NaN width also gives 0.
    if (!(width > 0)) return 0;
    return std::clamp((x * (width + thumbWidth) / width - thumbWidth / 2) / width, 0.0, 1.0);
}

double GameSliderGeometry::thumbX(double value, double width) { return (width - thumbWidth) * value; }

}  // namespace vorrald
