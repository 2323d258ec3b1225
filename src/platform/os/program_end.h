// Ending a program from anywhere: endProgram throws ProgramEnd, which the
// program's entry catches to exit with its status. Tests catch it instead
// of exiting.
#pragma once

namespace kestravo::platform {

struct ProgramEnd {
    int status = 0;
};

[[noreturn]] void endProgram(int status = 0);

}  // namespace kestravo::platform
