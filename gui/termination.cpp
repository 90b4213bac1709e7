/*
 * Turns termination signals into a close of the main window. The signal handler writes one byte
 * into a socket pair. A socket notifier on the other end, owned by the window, reads that byte
 * inside the event loop and calls closeForTermination. SIGTERM, SIGINT and SIGHUP share the same
 * handler.
 */
#include "gui/termination.h"

#include "gui/main_window.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <csignal>

namespace kvarvin {
namespace {

// Both ends of the socket pair: [1] is written by the signal handler, [0] is watched by the
// notifier. They stay -1 until setup succeeds.
int signalPipe[2] = {-1, -1};

void onSignal(int) {
    // The handler does nothing but one write(), a call that is allowed inside a signal handler.
    const char byte = 1;
    [[maybe_unused]] const auto n = ::write(signalPipe[1], &byte, 1);
}

}  // namespace

void closeOnTerminationSignal(TForm1& mainWindow) {
    // If the pair cannot be made, no handler is installed and the signals keep their default
    // action.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    // Signal handlers may only write a byte; the window is closed from the event loop.
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &mainWindow);
    QObject::connect(notifier, &QSocketNotifier::activated, &mainWindow, [&mainWindow] {
        char byte = 0;
        // Reads one byte per activation, so the notifier does not fire again for the same signal.
        [[maybe_unused]] const auto n = ::read(signalPipe[0], &byte, 1);
        mainWindow.closeForTermination();
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART resumes system calls that the signal interrupted, instead of failing them with
    // EINTR.
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        sigaction(sig, &action, nullptr);
}

}  // namespace kvarvin
