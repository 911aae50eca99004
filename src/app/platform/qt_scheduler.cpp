#include "platform/qt_scheduler.h"

#include <QTimer>

namespace vorrald {

QtScheduler::QtScheduler() { clock_.start(); }

QtScheduler::~QtScheduler() { cancelWaits(); }

Duration QtScheduler::now() const { return Duration(clock_.elapsed()); }

void QtScheduler::resumeAfter(Duration delay, std::coroutine_handle<> waiting) {
    const std::uint64_t id = nextWait_++;
    if (cancelled_) {
        // Unwinding code that waits again: `cancelWaits` is still draining and takes it next.
        pending_.emplace(id, Wait{nullptr, waiting});
        return;
    }
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    // Precise timers keep waits of equal length in the order they were asked for.
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, [this, id] {
        const auto found = pending_.find(id);
        if (found == pending_.end()) return;
        const Wait wait = found->second;
        pending_.erase(found);
        wait.timer->deleteLater();
        wait.waiting.resume();
    });
    pending_.emplace(id, Wait{timer, waiting});
    timer->start(delay);
}

void QtScheduler::cancelWaits() {
    cancelled_ = true;
    while (!pending_.empty()) {
        const auto first = pending_.begin();
        const Wait wait = first->second;
        pending_.erase(first);
        delete wait.timer;
        wait.waiting.resume();
    }
}

}  // namespace vorrald
