// kestravo-calc as a function: the command line's arguments in, results on
// out, messages ("kestravo-calc: line 3: wire: …") on err, and the exit
// status: 0 done, 1 a design, line, value or file that could not be done
// (everything else still written), 2 a usage error.
#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "calc/byte_source.h"
#include "calc/output_stream.h"

namespace kestravo::calc {

struct CalcIo {
    OutputStream& out;
    OutputStream& err;
    ByteSource& in;                // standard input, for --batch -
    std::function<std::tm()> now;  // local time, for the drawing's date
};

int runCalc(const std::vector<std::string>& args, CalcIo& io);

// The local time now, what the programs hand CalcIo::now.
std::tm localNow();

std::string usageText();
std::string versionText();

}  // namespace kestravo::calc
