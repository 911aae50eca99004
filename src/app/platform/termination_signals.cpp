/*
 * Carries a signal from its handler to the event loop through a pipe: the constructor opens the
 * pipe, watches its read end and only then installs the handlers, and `readPending` emits
 * `received` for each byte it drains. The write end and the saved dispositions are file-wide
 * because a handler is given no object.
 */
#include "platform/termination_signals.h"

#include <QSocketNotifier>
#include <array>

#if !defined(Q_OS_WIN)
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace vorrald {

#if !defined(Q_OS_WIN)

namespace {

constexpr std::array<int, 3> endingSignals{SIGTERM, SIGINT, SIGHUP};

// Where the handler writes; -1 while no object listens.
volatile sig_atomic_t writeEnd = -1;
// The dispositions found when the object was made, put back when it goes.
std::array<struct sigaction, endingSignals.size()> previous{};

extern "C" void onEndingSignal(int number) {
    // `write` may change errno, which the interrupted code may be about to read.
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(number);
    // A full pipe drops the signal: one already waiting ends the game as well.
    [[maybe_unused]] const auto written = ::write(writeEnd, &byte, 1);
    errno = savedErrno;
}

bool openPipe(int (&ends)[2]) {
    if (::pipe(ends) != 0) return false;
    // Non-blocking, so that the handler can't stall on a full pipe and the loop in `readPending`
    // ends once the pipe is empty.
    for (const int fd : ends) {
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    return true;
}

void listenTo(int number) {
    struct sigaction action {};
    action.sa_handler = onEndingSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(number, &action, nullptr);
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    int ends[2];
    if (!openPipe(ends)) return;
    readEnd_ = ends[0];
    writeEnd = ends[1];
    notifier_ = new QSocketNotifier(readEnd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::readPending);
    for (std::size_t i = 0; i < endingSignals.size(); ++i) {
        ::sigaction(endingSignals[i], nullptr, &previous[i]);
        // An ignored signal is saved as well, since the destructor puts back every entry of
        // `previous`.
        if (previous[i].sa_handler != SIG_IGN) listenTo(endingSignals[i]);
    }
}

TerminationSignals::~TerminationSignals() {
    if (readEnd_ < 0) return;
    // The handlers go before the pipe closes, so that a later signal doesn't write to a closed
    // descriptor.
    for (std::size_t i = 0; i < endingSignals.size(); ++i) ::sigaction(endingSignals[i], &previous[i], nullptr);
    const int fd = writeEnd;
    writeEnd = -1;
    ::close(fd);
    ::close(readEnd_);
}

void TerminationSignals::readPending() {
    unsigned char numbers[16];
    ssize_t got = 0;
    while ((got = ::read(readEnd_, numbers, sizeof numbers)) > 0)
        for (ssize_t i = 0; i < got; ++i) Q_EMIT received(numbers[i]);
}

#else

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {}
TerminationSignals::~TerminationSignals() = default;
void TerminationSignals::readPending() {}

#endif

}  // namespace vorrald
