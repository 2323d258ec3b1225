// Programs started in the same process, for a platform without processes (a
// web page): the command line that names one runs it on a fresh screen
// state with the same back end, and returns when it ends.
#pragma once

#include <functional>
#include <string>

namespace kestravo::platform {

void registerInProcessProgram(const std::string& commandLine, std::function<void()> program);

}  // namespace kestravo::platform
