// The name a program's messages on standard error start with:
// "kestravo: Device fault: ..." or "kestravo-splash: Illegal function call".
#pragma once

#include <string_view>

namespace kestravo::platform {

// "kestravo" until a program sets its own. Safe to read in a signal handler.
const char* programName();
// Keeps at most 63 bytes of the name.
void setProgramName(std::string_view name);

}  // namespace kestravo::platform
