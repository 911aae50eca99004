#pragma once

#include <QObject>

class QSocketNotifier;

namespace vorrald {

// Turns the signals that end a session (SIGTERM at a logout or a shutdown, SIGINT, SIGHUP) into
// `received` on the event loop, so that the game can end the way closing its window ends it,
// finishing a pending save, instead of dying in the middle of it. The handler itself only writes
// the signal's number to a pipe, the one thing a handler may safely do. A signal the process was
// told to ignore (nohup) stays ignored. One object at a time; destroying it puts the previous
// handlers back. On Windows it receives nothing.
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

Q_SIGNALS:
    void received(int signalNumber);

private:
    void readPending();

    QSocketNotifier* notifier_ = nullptr;
    int readEnd_ = -1;
};

}  // namespace vorrald
