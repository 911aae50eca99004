#include "platform/qt_scheduler.h"

#include <QTimer>

namespace vorrald {

QtScheduler::QtScheduler() { clock_.start(); }

Duration QtScheduler::now() const { return Duration(clock_.elapsed()); }

void QtScheduler::resumeAfter(Duration delay, std::coroutine_handle<> waiting) {
    // Precise timers keep waits of equal length in the order they were asked for.
    QTimer::singleShot(delay, Qt::PreciseTimer, this, [waiting] { waiting.resume(); });
}

}  // namespace vorrald
