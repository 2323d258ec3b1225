#include "platform/os/ending_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <initializer_list>

#include "platform/os/program_end.h"

namespace kestravo::platform {

namespace {

volatile std::sig_atomic_t endingSignal = 0;
int wakePipe[2] = {-1, -1};

void noteSignal(int signal) {
    endingSignal = signal;
    const int saved = errno;
    if (wakePipe[1] >= 0) {
        const char byte = 1;
        if (::write(wakePipe[1], &byte, 1) < 0) {
        }  // full: a wake-up is already waiting
    }
    errno = saved;
}

}  // namespace

void catchEndingSignals() {
    if (wakePipe[0] < 0 && ::pipe2(wakePipe, O_NONBLOCK | O_CLOEXEC) != 0) wakePipe[0] = wakePipe[1] = -1;
    struct sigaction note {};
    note.sa_handler = noteSignal;
    sigemptyset(&note.sa_mask);
    note.sa_flags = 0;
    for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaction(s, &note, nullptr);
}

int endingSignalWakeFd() { return wakePipe[0]; }

int pendingEndingSignal() { return endingSignal; }

void endOnPendingSignal() {
    if (const int s = endingSignal) endProgram(128 + s);
}

void noteEndingSignal(int signal) { endingSignal = signal; }

}  // namespace kestravo::platform
