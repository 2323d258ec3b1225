#include "platform/os/ending_signals.h"

#include <csignal>
#include <initializer_list>

#include "platform/os/program_end.h"

namespace kestravo::platform {

namespace {

volatile std::sig_atomic_t endingSignal = 0;

void noteSignal(int signal) { endingSignal = signal; }

}  // namespace

void catchEndingSignals() {
    struct sigaction note {};
    note.sa_handler = noteSignal;
    sigemptyset(&note.sa_mask);
    note.sa_flags = 0;
    for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaction(s, &note, nullptr);
}

int pendingEndingSignal() { return endingSignal; }

void endOnPendingSignal() {
    if (const int s = endingSignal) endProgram(128 + s);
}

void noteEndingSignal(int signal) { endingSignal = signal; }

}  // namespace kestravo::platform
