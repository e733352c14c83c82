#include "app/QuitOnSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The write end of the pipe the handler writes to: only a write is safe in a
// signal handler, so the event loop does the rest.
int signalPipe = -1;
bool terminationRequested = false;

extern "C" void onTerminationSignal(int) {
    const int saved = errno;
    const char byte = 1;
    (void)!write(signalPipe, &byte, 1);
    errno = saved;
}

} // namespace

bool QuitOnTerminationSignals(QObject* parent) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    signalPipe = fds[1];
    auto* notifier = new QSocketNotifier(fds[0], QSocketNotifier::Read, parent);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [fd = fds[0]] {
        char buffer[16];
        while (read(fd, buffer, sizeof buffer) > 0) {
        }
        terminationRequested = true;
        // exit(), not quit(): quit() does nothing before the main loop runs,
        // and a start-up message box would wait on. exit() ends the box's
        // loop too; it answers as its close button does (No, Cancel).
        QCoreApplication::exit(0);
    });
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    bool installed = true;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        installed = sigaction(signal, &action, nullptr) == 0 && installed;
    return installed;
}

bool TerminationRequested() { return terminationRequested; }
