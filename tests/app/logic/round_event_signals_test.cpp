/*
 * Checks that RoundEventSignals carries a handler through to its end when the handler suspends,
 * and that stop() ends the listening. Events go from the stream to the handlers, whose signals a
 * spy records. Time is virtual: a sleeping handler resumes when the test runs the scheduler.
 */
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <sstream>

#include "async/virtual_scheduler.h"
#include "events/events.h"
#include "game/round_event_signals.h"
#include "support/test_registry.h"

using namespace vorrald;

namespace {

// A view's handler that waits before it signals, as one that animates first would.
class WaitingSignals final : public RoundEventSignals {
public:
    explicit WaitingSignals(Scheduler& scheduler) : scheduler_(scheduler) {}

protected:
    // The event is taken by value, so the coroutine shares its ownership and can still read it
    // after the sleep, when the publisher's pointer is gone.
    Task<void> handleGainPawnsEvent(std::shared_ptr<GainPawnsEvent> event) override {
        co_await scheduler_.sleep(Duration{40});
        Q_EMIT pawnsChanged(event->amount);
    }

private:
    Scheduler& scheduler_;
};

}  // namespace

class RoundEventSignalsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aHandlerThatWaitsStillRuns() {
        VirtualScheduler scheduler;
        std::ostringstream failures;
        StreamLogger logger(failures, LogLevel::warning);
        Broadcast<EventPtr> stream;
        WaitingSignals heard(scheduler);
        // The spy must exist before the first publish, because the spending signal is sent during
        // that call.
        QSignalSpy pawns(&heard, &RoundEventSignals::pawnsChanged);
        heard.listen(stream, logger);

        stream.publish(std::make_shared<GainPawnsEvent>(3));
        stream.publish(std::make_shared<SpendPawnsEvent>(2));
        QCOMPARE(pawns.count(), 1);  // the spending signals at once, the gain after its wait
        // The spending was published second but is heard first, as a negative change.
        QCOMPARE(pawns.at(0).at(0).toInt(), -2);
        scheduler.runUntilIdle();
        QCOMPARE(pawns.count(), 2);
        QCOMPARE(pawns.at(1).at(0).toInt(), 3);

        heard.stop();
        // After stop() an event signals neither at once nor once the scheduler has run.
        stream.publish(std::make_shared<GainPawnsEvent>(1));
        scheduler.runUntilIdle();
        QCOMPARE(pawns.count(), 2);
        QVERIFY(failures.str().empty());
    }
};

VORRALD_TEST_CASE(RoundEventSignalsTest)
#include "round_event_signals_test.moc"
