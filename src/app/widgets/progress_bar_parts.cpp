/*
 * Splits a progress value into two integer weights.
 */
#include "widgets/progress_bar_parts.h"

namespace vorrald {

// Progress 0.25 gives 26 done and 76 left, 102 in total.
int ProgressBarParts::doneWeightOf(double progress) { return progress > 0 ? int(progress * 100) + 1 : 0; }

int ProgressBarParts::leftWeightOf(double progress) { return progress < 1 ? int((1 - progress) * 100) + 1 : 0; }

void ProgressBarParts::setProgress(double progress) {
    if (progress_ == progress) return;
    progress_ = progress;
    Q_EMIT changed();
}

}  // namespace vorrald
