// kestravo-calc: designs from the command line, with the designer's model,
// data sheet and drawing.
#include <csignal>
#include <string>
#include <vector>

#include <unistd.h>

#include "calc/calc_run.h"
#include "platform/os/program_name.h"

int main(int argc, char** argv) {
    // A reader that goes away is told by the write that fails, not by a signal.
    std::signal(SIGPIPE, SIG_IGN);
    // Messages of the platform's code (the paper size's) are calc's too.
    kestravo::platform::setProgramName("kestravo-calc");
    kestravo::calc::DescriptorStream out(STDOUT_FILENO, true);
    kestravo::calc::DescriptorStream err(STDERR_FILENO, false);
    kestravo::calc::DescriptorSource in(STDIN_FILENO, false);
    kestravo::calc::CalcIo io{out, err, in, kestravo::calc::localNow};
    return kestravo::calc::runCalc(std::vector<std::string>(argv + 1, argv + argc), io);
}
