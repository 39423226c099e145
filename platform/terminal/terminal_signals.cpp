#include "terminal_signals.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int EndingSignals[] = {SIGHUP, SIGTERM, SIGQUIT, SIGINT};

volatile std::sig_atomic_t endingSignal = 0;
int wakePipe[2] = {-1, -1};
struct sigaction ncursesWinch {};

void Wake() {
    int saved = errno;
    char byte = 0;
    // A full pipe already wakes the reader.
    [[maybe_unused]] ssize_t written = write(wakePipe[1], &byte, 1);
    errno = saved;
}

void OnEndingSignal(int signal) {
    if (endingSignal == 0) endingSignal = signal;
    Wake();
}

void OnWinch(int signal, siginfo_t* info, void* context) {
    if (ncursesWinch.sa_flags & SA_SIGINFO) {
        if (ncursesWinch.sa_sigaction) ncursesWinch.sa_sigaction(signal, info, context);
    } else if (ncursesWinch.sa_handler != SIG_DFL && ncursesWinch.sa_handler != SIG_IGN) {
        ncursesWinch.sa_handler(signal);
    }
    Wake();
}

bool MakePipe() {
    if (wakePipe[0] >= 0) return true;
    if (pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        wakePipe[0] = wakePipe[1] = -1;
        return false;
    }
    return true;
}

} // namespace

void CatchTerminalSignals() {
    if (!MakePipe()) return;
    struct sigaction ending {};
    ending.sa_handler = OnEndingSignal;
    sigemptyset(&ending.sa_mask);
    ending.sa_flags = SA_RESTART;
    for (int signal : EndingSignals)
        sigaction(signal, &ending, nullptr);

    struct sigaction current {};
    sigaction(SIGWINCH, nullptr, &current);
    if (!(current.sa_flags & SA_SIGINFO) || current.sa_sigaction != OnWinch) {
        ncursesWinch = current;
        struct sigaction winch {};
        winch.sa_sigaction = OnWinch;
        winch.sa_mask = current.sa_mask;
        winch.sa_flags = SA_SIGINFO | SA_RESTART;
        sigaction(SIGWINCH, &winch, nullptr);
    }
}

int CaughtEndingSignal() {
    return endingSignal;
}

int SignalWakeDescriptor() {
    return wakePipe[0];
}

void DrainSignalWakes() {
    char bytes[64];
    while (wakePipe[0] >= 0 && read(wakePipe[0], bytes, sizeof bytes) > 0) {
    }
}

} // namespace platform
