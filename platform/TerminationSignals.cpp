#include "platform/TerminationSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QWidget>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace {

constexpr int kTerminationSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The pipe from the handler to the event loop: [0] read, [1] write.
int g_signalPipe[2] = {-1, -1};

extern "C" void WriteSignalToPipe(int signal) {
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    // Non-blocking: with the pipe full a signal is already waiting to be read.
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[1], &number, 1);
    errno = savedErrno;
}

// Empties the pipe, so that the notifier fires again for the next signal.
void DrainSignalPipe() {
    unsigned char numbers[64];
    while (::read(g_signalPipe[0], numbers, sizeof numbers) > 0) {
    }
}

// The pipe's reading side in the event loop, made at the first call; nullptr
// when the handlers cannot be installed.
QSocketNotifier* SignalNotifier() {
    static QSocketNotifier* notifier = [] () -> QSocketNotifier* {
        if (!QCoreApplication::instance() || ::pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return nullptr;
        auto* made = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
        // Connected first, so it runs before the windows close.
        QObject::connect(made, &QSocketNotifier::activated, made, [] { DrainSignalPipe(); });
        struct sigaction action {};
        action.sa_handler = WriteSignalToPipe;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (const int signal : kTerminationSignals) ::sigaction(signal, &action, nullptr);
        return made;
    }();
    return notifier;
}

}  // namespace

bool CloseOnTerminationSignals(QWidget* window) {
    QSocketNotifier* notifier = SignalNotifier();
    if (!notifier || !window) return false;
    QObject::connect(notifier, &QSocketNotifier::activated, window, [window] { window->close(); });
    return true;
}
