// A program's entry: installs a back end, runs the program on a fresh
// screen state and returns its exit status once it ends, through
// endProgram, the window closing or an error it could not handle.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/backend/backend.h"

namespace kestravo::platform {

// failure, when given, receives what an error that ended the program said
// ("" for an ordinary end).
int runWithBackend(const std::function<std::unique_ptr<Backend>()>& makeBackend, const std::function<void()>& program,
                   std::string* failure = nullptr);

}  // namespace kestravo::platform
