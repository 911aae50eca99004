#pragma once

#include <QElapsedTimer>
#include <QObject>

#include "async/scheduler.h"

namespace vorrald {

// The engine's waits on the Qt event loop: each `sleep` is a single-shot timer on the UI thread.
// Timers still pending when the scheduler goes away are dropped with it (their coroutines never
// resume), so whoever owns waiting coroutines must outlive it or have finished.
class QtScheduler final : public QObject, public Scheduler {
public:
    QtScheduler();
    Duration now() const override;

protected:
    void resumeAfter(Duration delay, std::coroutine_handle<> waiting) override;

private:
    QElapsedTimer clock_;
};

}  // namespace vorrald
