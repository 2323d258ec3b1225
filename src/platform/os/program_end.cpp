#include "platform/os/program_end.h"

namespace kestravo::platform {

void endProgram(int status) { throw ProgramEnd{status}; }

}  // namespace kestravo::platform
