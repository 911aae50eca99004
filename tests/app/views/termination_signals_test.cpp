/*
 * Raises real signals in the test process and checks that TerminationSignals passes them on as a
 * Qt signal carrying the number. Handlers are changed for the lifetime of that object, so its
 * scope decides when they are in force.
 */
#include <QSignalSpy>
#include <QTest>
#include <csignal>
#include <signal.h>

#include "platform/termination_signals.h"
#include "support/test_registry.h"

using namespace vorrald;

class TerminationSignalsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void eachSignalThatEndsASessionReachesTheEventLoop() {
        TerminationSignals termination;
        QSignalSpy received(&termination, &TerminationSignals::received);
        for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
            // Without the handler, the default action would end this test process.
            std::raise(number);
            // Delivery goes through the event loop, hence the polling; takeFirst empties the spy
            // for the next number.
            QTRY_COMPARE(received.size(), 1);
            QCOMPARE(received.takeFirst().at(0).toInt(), number);
        }
    }

    void anIgnoredSignalStaysIgnoredAndTheOldHandlersComeBack() {
        // SIGHUP must be ignored before TerminationSignals is built, as under nohup.
        const auto previous = std::signal(SIGHUP, SIG_IGN);
        // The test library's own handler of fatal signals.
        struct sigaction before {};
        ::sigaction(SIGTERM, nullptr, &before);
        {
            TerminationSignals termination;
            QSignalSpy received(&termination, &TerminationSignals::received);
            std::raise(SIGHUP);
            std::raise(SIGTERM);
            QTRY_COMPARE(received.size(), 1);
            // SIGHUP was raised first, so had it been delivered it would stand here.
            QCOMPARE(received.at(0).at(0).toInt(), SIGTERM);
        }
        // signal returns the handler it replaces, so one call both checks and restores.
        QVERIFY(std::signal(SIGHUP, previous) == SIG_IGN);
        struct sigaction after {};
        ::sigaction(SIGTERM, nullptr, &after);
        QVERIFY(after.sa_handler == before.sa_handler);
    }
};

VORRALD_TEST_CASE(TerminationSignalsTest)
#include "termination_signals_test.moc"
