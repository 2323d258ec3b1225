// The window title tells how a print job or a screen dump went. At rest it
// reads "Kestravo"; an outcome shows as "Kestravo — TEXT" for
// kOutcomeSeconds, then the title reads "Kestravo" again (also while the
// program waits for a key). A later outcome replaces an earlier one.
//
//   showOutcome("data sheet printed to kestravo.prn");
//   showOutcome("screen saved as kestravo-screen-004.png");
//   showFailure("Device fault: No space left on device");
//
// A failure also goes to standard error, as "kestravo: TEXT". Neither call
// beeps; a failed print job beeps as well (endPrintJob does that).
#pragma once

#include <string>
#include <string_view>

#include "platform/backend/backend.h"

namespace kestravo::platform {

inline constexpr double kOutcomeSeconds = 5.0;

// "Kestravo — TEXT" (UTF-8, the dash U+2014). A byte of TEXT that is not
// part of valid UTF-8 (a file name in Latin-1) shows as U+FFFD.
std::string outcomeTitle(std::string_view text);

void showOutcome(std::string_view text);
void showFailure(std::string_view text);

// While one lives, a device wait (windowDeviceWait) that has lasted half a
// second shows "Kestravo — printing WHAT…" ("the data sheet") until the
// job's outcome replaces it; a job that ends with no outcome to tell calls
// clear, which puts "Kestravo" back if the notice was shown.
class PrintingNotice {
public:
    explicit PrintingNotice(std::string_view what);
    ~PrintingNotice();
    PrintingNotice(const PrintingNotice&) = delete;
    PrintingNotice& operator=(const PrintingNotice&) = delete;
    void clear();
};

}  // namespace kestravo::platform
