#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <cstdint>
#include <map>

#include "async/scheduler.h"

class QTimer;

namespace vorrald {

// The engine's waits on the Qt event loop: each `sleep` is a single-shot timer on the UI thread.
// `cancelWaits` ends every pending wait at once by resuming it with `WaitCancelled`, so that the
// coroutines unwind and free their frames before what they refer to is destroyed; waits asked for
// afterwards end the same way. Destroying the scheduler cancels what is still pending.
class QtScheduler final : public QObject, public Scheduler {
public:
    QtScheduler();
    ~QtScheduler() override;

    Duration now() const override;
    bool isCancelled() const override { return cancelled_; }
    void cancelWaits();
    int pendingWaits() const { return static_cast<int>(pending_.size()); }

protected:
    void resumeAfter(Duration delay, std::coroutine_handle<> waiting) override;

private:
    struct Wait {
        QTimer* timer;
        std::coroutine_handle<> waiting;
    };
    QElapsedTimer clock_;
    // By order of asking, so that cancelled waits unwind in the order they were made.
    std::map<std::uint64_t, Wait> pending_;
    std::uint64_t nextWait_ = 0;
    bool cancelled_ = false;
};

}  // namespace vorrald
