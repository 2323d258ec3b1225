// Ending by a signal. SIGINT, SIGTERM and SIGHUP are noted, not obeyed at
// once: the back end ends the program cleanly at its next poll (within a
// frame), and the process exits with 128 + the signal's number, as a shell
// expects (130 for SIGINT, 143 for SIGTERM).
#pragma once

namespace kestravo::platform {

// Installs the noting handlers (without SA_RESTART, so a wait is cut short).
void catchEndingSignals();
// A descriptor that becomes readable when an ending signal arrives, on
// whichever thread takes it, for a wait without a deadline to watch; -1
// before catchEndingSignals or when no pipe could be made.
int endingSignalWakeFd();
// The signal that asked the program to end, or 0.
int pendingEndingSignal();
// Ends the program (endProgram) with 128 + the pending signal, if any.
void endOnPendingSignal();
// Test seam: as if the signal had arrived (0 forgets it).
void noteEndingSignal(int signal);

}  // namespace kestravo::platform
