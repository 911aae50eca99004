/*
 * Follows the kept round's provider and turns its state into a lasting notice and a one-time
 * failure signal. The constructor runs the handler once itself, to pick up anything the provider
 * already holds.
 */
#include "bridges/kept_round_bridge.h"

namespace vorrald {

KeptRoundBridge::KeptRoundBridge(KeptRoundProvider& keptRound, QObject* parent) : QObject(parent), keptRound_(keptRound) {
    listener_ = Subscription::to(keptRound_, [this] { keptRoundChanged(); });
    keptRoundChanged();
}

void KeptRoundBridge::keptRoundChanged() {
    if (const auto moved = keptRound_.takeSetAsideNotice())
        setAsideNotice_ = QStringLiteral("The round in progress could not be continued. It was set aside in ") +
                          QString::fromStdString(moved->string());
    const bool failing = keptRound_.lastWriteError().has_value();
    // Only the step from working to failing counts: fail, fail, success, fail signals twice.
    const bool failed = failing && !writeFailing_;
    writeFailing_ = failing;
    Q_EMIT changed();
    if (failed) Q_EMIT writeFailed();
}

void KeptRoundBridge::dismissNotice() {
    if (setAsideNotice_.isEmpty()) return;
    setAsideNotice_.clear();
    Q_EMIT changed();
}

}  // namespace vorrald
