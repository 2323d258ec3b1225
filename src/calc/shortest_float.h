// Single-precision numbers as the shortest decimal text that reads back as
// the very same single-precision number ("12.593317", "4.7e-09", "1e+20"),
// for the figures scripts read; a valid JSON and CSV number.
#pragma once

#include <string>

namespace kestravo::calc {

std::string shortestFloat(float value);
void appendShortestFloat(std::string& out, float value);

// The same text made with printf and strtof, for a library without
// floating-point to_chars (the WebAssembly build uses it).
std::string shortestFloatByPrintf(float value);

}  // namespace kestravo::calc
