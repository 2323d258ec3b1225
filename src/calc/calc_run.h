// kestravo-calc as a function: the command line's arguments in, results on
// out, messages ("kestravo-calc: line 3: wire: …") on err, and the exit
// status: 0 done, 1 a design, line, value or file that could not be done
// (everything else still written), 2 a usage error.
#pragma once

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calc/output_stream.h"

namespace kestravo::calc {

struct CalcIo {
    OutputStream& out;
    OutputStream& err;
    // All of standard input, or nothing with the reason in the string.
    std::function<std::optional<std::string>(std::string& failure)> readStandardInput;
    std::function<std::tm()> now;  // local time, for the drawing's date
};

int runCalc(const std::vector<std::string>& args, CalcIo& io);

std::string usageText();
std::string versionText();

}  // namespace kestravo::calc
